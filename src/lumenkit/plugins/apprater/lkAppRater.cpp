#include "lumenkit/plugins/apprater/lkAppRater.h"

#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {
namespace {

host::RatingDialog& dialog() { return hostServices().rating(); }

} // namespace

void lkAppRater::declare(Type<lkAppRater>& type) { type.listen(msg::rateApplication, &lkAppRater::rateApplication); }

bool lkAppRater::setup(const std::string& platform, const std::string& appID) {
    _platform = platform;
    _appID = appID;
    if (!dialog().supported()) {
        log("not supported on this platform (not android or ios!)");
        return true;
    }
    try {
        dialog().setAutoPrompt(false);
        log("supported:", dialog().supported(), "version:", dialog().version(), "state:", dialog().state());
        _events = dialog().events.connect(std::bind_front(&lkAppRater::onEvent, this));
        dialog().setApplicationId(_appID, _platform);
        dialog().countLaunch();
    } catch (const std::exception& error) {
        log(std::string("Error::") + error.what());
    }
    return true;
}

void lkAppRater::onRelease() {
    _events.disconnect();
    if (dialog().supported()) dialog().dispose();
}

void lkAppRater::rateApplication(std::string_view title, std::string_view message, std::string_view rate,
                                 std::string_view decline, std::string_view later) {
    if (!dialog().supported()) return;
    if (!title.empty()) dialog().setTitle(std::string(title));
    if (!message.empty()) dialog().setMessage(std::string(message));
    if (!rate.empty() && !decline.empty() && !later.empty()) {
        dialog().setLabels(std::string(rate), std::string(decline), std::string(later));
    }
    dialog().show();
}

void lkAppRater::onEvent(host::RatingDialog::Event event) const {
    const auto announce = [this](std::string_view outcome, const Message<>& message) {
        log(outcome);
        shout(message);
    };
    using enum host::RatingDialog::Event;
    switch (event) {
        case displayed: log("dialog displayed"); break;
        case cancelled: return announce("dialog cancelled", msg::appRaterCanceled);
        case rate: return announce("rate chosen", msg::appRaterRated);
        case later: return announce("later chosen", msg::appRaterLater);
        case decline: return announce("decline chosen", msg::appRaterDeclined);
    }
}

} // namespace lumenkit
