/*
 * Shows house advertisements, a rating dialog and a recommend button on the host's stage. An
 * advertisement goes from `cache` through `loadPicture` to `settle`, which reports the outcome,
 * and then waits in `_ads` until `show` takes it out. The rating dialog opens on request or at a
 * set launch count, and each way of closing it ends in one event. Dialog events go through
 * `_errands`, while the outcome of loading is emitted directly.
 */
#include "host/services/standin/StoreStandIns.h"

#include <fmt/format.h>

#include "host/runtime/Host.h"
#include "host/runtime/Loader.h"
#include "host/runtime/PictureCodec.h"
#include "host/runtime/Stage.h"
#include "host/runtime/Stores.h"
#include "host/runtime/Workers.h"
#include "host/services/standin/Errands.h"

namespace host {
namespace {

constexpr const char* ratingStore = "host.rating";
constexpr int launchesBeforePrompt = 5;
constexpr std::size_t maxAdTextBytes = 300;

// Turns a picture that can't be decoded into null, which `settle` takes as a failure. Other
// exceptions pass through.
std::shared_ptr<const Bitmap> tryDecode(const std::string& bytes) {
    try {
        return std::make_shared<Bitmap>(decodePicture(bytes, maxRemotePictureSide));
    } catch (const PictureError&) {
        return nullptr;
    }
}

// The picture must be a path from the root, as `loadPicture` appends it to the service's address;
// an empty one fails. The limit is on both texts together: 40 and 260 bytes pass, 40 and 261
// don't.
bool isAd(const Value& copy) {
    return copy.get("picture").text().starts_with('/') &&
           copy.get("headline").text().size() + copy.get("text").text().size() <= maxAdTextBytes;
}

} // namespace

InterstitialsStandIn::InterstitialsStandIn(Host& host, Errands& errands)
    : _host(host), _errands(errands), _link(host, errands, "adsUrl") {}

bool InterstitialsStandIn::isCached(const std::string& place) const {
    const auto ad = _ads.find(place);
    // An entry exists from the time loading begins, so its presence isn't enough; the picture
    // arrives last.
    return ad != _ads.end() && ad->second.picture;
}

void InterstitialsStandIn::cache(const std::string& place) {
    // Covers an advertisement that is still loading as well as a ready one, and emits nothing. A
    // failed one has been erased, so it can be tried again.
    if (_ads.contains(place)) return;
    _ads[place].loading =
        _link.call({.path = "/interstitial?place=" + escapeUrl(place)}, [this, place](const ServiceLink::Reply& reply) {
            if (!reply.ok || !isAd(reply.json)) return settle(place, nullptr);
            _ads[place].copy = reply.json;
            loadPicture(place);
        });
}

void InterstitialsStandIn::loadPicture(const std::string& place) {
    const Request request{.url = _link.url() + _ads[place].copy.get("picture").text()};
    _ads[place].loading = _host.loader().load(request, [this, place](Response response) {
        if (!response.ok()) return settle(place, nullptr);
        // The decoding takes the place of the finished download in `loading`. The job owns the
        // bytes and touches no member; `settle` receives its result as the last argument.
        _ads[place].loading = _host.workers().run([bytes = std::move(response.body)] { return tryDecode(bytes); },
                                                  std::bind_front(&InterstitialsStandIn::settle, this, place));
    });
}

void InterstitialsStandIn::settle(const std::string& place, std::shared_ptr<const Bitmap> picture) {
    // Chosen before the picture is moved from, as the pointer is null afterwards.
    const Event event = picture ? Event::cached : Event::failedToLoad;
    if (picture) {
        _ads[place].picture = std::move(picture);
    } else {
        _ads.erase(place);
    }
    // Emitted once `_ads` is up to date, so a listener can call `isCached`, or `cache` again after
    // a failure.
    events.emit(event, place);
}

void InterstitialsStandIn::show(const std::string& place) {
    // A second call while an advertisement is open is dropped without an event, and the one for
    // `place` stays cached.
    if (_dialog) return;
    if (!isCached(place)) return _errands.post([this, place] { events.emit(Event::failedToLoad, place); });

    // Taken out of the map, so each advertisement is shown once and the place can be cached again
    // while the dialog is open. The check above ensures that there is an entry to extract.
    const Ad ad = std::move(_ads.extract(place).mapped());
    const auto close = [this, place] {
        _dialog.reset();
        _errands.post([this, place] { events.emit(Event::dismissed, place); });
    };
    _dialog = std::make_unique<Dialog>(_host.stage(), close);
    _dialog->addText("Advertisement");
    _dialog->addPicture(ad.picture);
    _dialog->addTitle(ad.copy.get("headline").text());
    _dialog->addText(ad.copy.get("text").text());
    _dialog->addButtons({{"Close", close, true}});
    _errands.post([this, place] { events.emit(Event::shown, place); });
}

std::string RatingStandIn::state() const { return fmt::format("{} launches", launches()); }

int RatingStandIn::launches() const { return _host.stores().data(ratingStore).get("launches").integer(); }

// Stores the new count before it considers the prompt. The comparison is for equality, so going
// from 4 to 5 launches prompts and going from 5 to 6 doesn't. `setAutoPrompt` must therefore come
// before this call to have an effect on the launch.
void RatingStandIn::countLaunch() {
    _host.stores().data(ratingStore)["launches"] = launches() + 1.0;
    _host.stores().flush(ratingStore);
    if (_autoPrompt && launches() == launchesBeforePrompt) show();
}

void RatingStandIn::setLabels(const std::string& rate, const std::string& decline, const std::string& later) {
    _rate = rate;
    _decline = decline;
    _later = later;
}

void RatingStandIn::show() {
    if (_dialog) return;
    // The dialog's own callback reports a cancellation, while each button below reports its own
    // outcome.
    _dialog = std::make_unique<Dialog>(_host.stage(), [this] { close(Event::cancelled); });
    _dialog->addTitle(_title);
    _dialog->addText(_message);
    _dialog->addButtons({{_rate, [this] { close(Event::rate); }, true}});
    _dialog->addButtons({{_later, [this] { close(Event::later); }}});
    _dialog->addButtons({{_decline, [this] { close(Event::decline); }}});
    _errands.post([this] { events.emit(Event::displayed); });
}

// The one way out that reports an outcome. Only a choice to rate goes on to the store page, and
// only if the settings name one.
void RatingStandIn::close(Event outcome) {
    _dialog.reset();
    _errands.post([this, outcome] { events.emit(outcome); });
    const std::string& storePage = _host.settings().get("storePageUrl").text();
    if (outcome != Event::rate || storePage.empty()) return;
    // The page may carry a query already: `page` becomes `page?id=app`, and `page?lang=en` becomes
    // `page?lang=en&id=app`.
    const char separator = storePage.find('?') == std::string::npos ? '?' : '&';
    _host.openUrl(fmt::format("{}{}id={}", storePage, separator, escapeUrl(_applicationId)));
}

// Also used to warm the fonts at startup, so a change of style here reaches both the warming and
// the drawing.
const std::array<TextStyle, 2> PlusOneStandIn::labelStyles{
    TextStyle{.size = 22, .color = palette::white, .align = TextAlign::center, .bold = true},
    TextStyle{.size = 20, .color = palette::ink, .align = TextAlign::center}};

PlusOneStandIn::PlusOneStandIn(Host& host) {
    constexpr Rect pill{0, 0, 212, 48};
    // Leaves a margin of 5 at the left, top and bottom of the pill: 5 + 38 + 5 = 48. The badge
    // ends at 59, which leaves 153 for the caption.
    constexpr Rect badge{5, 5, 54, 38};
    drawBox(*_button, pill, palette::paper, palette::line);
    drawBox(*_button, badge, palette::accent, palette::accent);
    addLabel(*_button, badge, "+1", labelStyles[0]);
    addLabel(*_button, {badge.right(), 0, pill.width - badge.right(), pill.height}, "Recommend", labelStyles[1]);
    // Stays hidden until `init` provides a page to open.
    _button->setVisible(false);
    // Keeps a press on the button from travelling on to whatever else listens along the event's
    // path.
    _press = _button->on(PointerEventType::down).connect(&PointerEvent::stopPropagation);
    // Reads `_url` at the time of the click, so a later `init` takes effect. The host is held by
    // reference and must outlive the button.
    _click = makeClickable(*_button, [this, &host] { host.openUrl(_url); });
    // Above the app, which is the first child, and below any dialog.
    host.stage().addChildAt(_button, 1);
}

// The stage was given the sprite too, so letting go of `_button` alone wouldn't take it off the
// screen.
PlusOneStandIn::~PlusOneStandIn() { _button->removeFromParent(); }

void PlusOneStandIn::init(const std::string& storePageUrl) {
    // An empty address hides the button again.
    _url = storePageUrl;
    _button->setVisible(!_url.empty());
}

void PlusOneStandIn::moveTo(Point position) {
    _button->setX(position.x);
    _button->setY(position.y);
}

} // namespace host
