/*
 * Turns the answers to a request fetch into rows and scrolls them. refreshInbox() starts the
 * "fetching" state, which spins until facebookAppRequests() delivers the list and new requests are
 * appended. Each row hangs in two trees, the display list and the GPU nodes, and both have to be
 * moved and clipped alike. Appending doesn't place a row; the layout pass does.
 */
#include "game/gui/inbox/InboxMessageList.h"

#include "game/User.h"
#include "game/gui/inbox/InboxListItem.h"
#include "game/gui/inbox/InboxWindow.h"
#include "game/gui/inbox/Messages.h"
#include "game/models/InboxMessage.h"
#include "host/display/Container.h"
#include "lumenkit/core/lkTime.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/utils/lkScroller.h"

namespace game {

namespace {

/// A drag longer than this is no tap on a row.
constexpr double movePad = 50;
constexpr double spinnerDegreesPerSecond = 100;

// The cast isn't checked at run time: the node's content must be a DisplayObject.
std::shared_ptr<host::DisplayObject> displayObjectOf(const lkSceneNode& node) {
    return std::static_pointer_cast<host::DisplayObject>(node.content());
}

} // namespace

void InboxMessageList::declare(Type<InboxMessageList>& type) {
    type.listen(msg::refreshInbox, &InboxMessageList::refreshInbox);
    type.listen(msg::facebookAppRequests, &InboxMessageList::facebookAppRequests);
    type.listen(msg::enableMessageList, &InboxMessageList::enableMessageList);
    type.listen(msg::disableMessageList, &InboxMessageList::disableMessageList);
    type.state("fetching")
        .onStart(&InboxMessageList::fetching_onStart)
        .onUpdate(&InboxMessageList::fetching_onUpdate)
        .onStop(&InboxMessageList::fetching_onStop);
}

void InboxMessageList::onCreate() {
    frame().setSize(530, 550);
    _scrollBackground = addHitArea(*this, frame().size());
    _scrollTransform = create<lkTransformNode>().attach();
    _scrollGpuTransform = create<lkGpuTransformNode>().attach();
    _scrollHitbox = addHitArea(*this, frame().size());
    // Clips the display list only. The GPU nodes get their own clip rectangle in
    // onRefreshLayout().
    displayObjectOf(transform())->setMask(displayObjectOf(_scrollHitbox));

    _spinner = addPicture(*this, "loadingSpinner").smooth().center();
    _spinner->setAlpha(0.7);
    _spinner->setVisible(false);

    _scroller = create<lkScroller>()
                    .setup(*this, prop::of<&InboxMessageList::scrollY, &InboxMessageList::setScrollY>, _scrollTransform,
                           movePad)
                    .useBackground(_scrollBackground);
}

void InboxMessageList::onRefreshLayout() {
    _scrollHitbox->setSize(frame().size());
    _scrollBackground->setSize(frame().size());
    gpuTransform().setClipRect(frame().subRect(0));
    _spinner->setPosition(frame().center());

    // Summed afresh at each layout. With rows 134 high and separators 2 high, two messages lie at
    // 0 and 136, with the separator at 134, and the total is 270.
    _totalHeight = 0;
    for (const Link<lkWidget>& widget : _widgets) {
        widget->setTransformY(_totalHeight);
        _totalHeight += widget->frame().height();
    }
    _scroller->updateFrame(_totalHeight, frame().height());
    shout(msg::updateInboxScrollHeight, _totalHeight, frame().height());
}

std::vector<InboxMessage*> InboxMessageList::messages() const { return creations<InboxMessage>(); }

void InboxMessageList::setScrollY(double y) {
    _scrollY = y;
    // Both trees take the same offset, or the pictures and the hit areas would part.
    _scrollTransform->setY(y);
    _scrollGpuTransform->setY(y);
    // An empty list has no height to divide by. With a height of 1000, a scroll of -250 reports
    // 0.25. The list's creator has to be an InboxWindow.
    if (_totalHeight > 0) creatorAs<InboxWindow>()->setScrollPercentage(-y / _totalHeight);
}

void InboxMessageList::enableMessageList() { _scroller->enableDrag(); }

void InboxMessageList::disableMessageList() { _scroller->disableDrag(); }

void InboxMessageList::refreshInbox() {
    // Without a login nothing is fetched, and the list stays as it is.
    if (user().isFacebookAuthenticated()) start("fetching");
}

void InboxMessageList::fetching_onStart() {
    _spinner->setVisible(true);
    facebook()->getRequests().refresh();
    facebook()->friends().refresh();
}

void InboxMessageList::fetching_onUpdate() {
    _spinner->setRotation(_spinner->rotation() + spinnerDegreesPerSecond * lkTime::deltaTS());
}

void InboxMessageList::fetching_onStop() {
    // The link may be empty by the time the state stops.
    if (_spinner) _spinner->setVisible(false);
}

// The map's own fetch may be answered here as well, so a request can come more than once.
void InboxMessageList::facebookAppRequests(const List& requests) {
    stop("fetching");
    for (const Value& request : requests) {
        // An id is remembered for the life of the list, so a repeated request gets no second row,
        // even after its message was accepted.
        if (!_seenRequests.insert(request.get("id").toString()).second) continue;
        const std::string& kind = request.get("data").text();
        // One open ask per friend is enough, so a further one is deleted instead of listed. Gifts
        // aren't merged: two from one friend make two rows.
        if (kind == "ask" && listsOpenAskOf(request.get("from").get("id").toString())) {
            facebook()->deleteRequest(request);
        } else if (kind == "ask" || kind == "gift") {
            pushMessage(request);
        }
    }
    // Once for the whole batch, since this is what gives the new rows their places and updates the
    // scroller.
    refreshLayout();
}

bool InboxMessageList::listsOpenAskOf(const std::string& friendID) const {
    return std::ranges::any_of(messages(), [&](const InboxMessage* message) {
        // Accepted asks don't count, so a friend who asks again after being helped gets a new row.
        return !message->isGift() && !message->accepted() && message->senderID() == friendID;
    });
}

void InboxMessageList::pushMessage(const Value& request) {
    // The separator goes before every row but the first, so none trails at the end.
    if (!_widgets.empty()) append(create<InboxListItemDots>());
    // The message is created by the list itself, which is how messages() finds it among its
    // creations.
    append(create<InboxListItemUser>().setup(create<InboxMessage>().setup(request)));
}

void InboxMessageList::append(lkWidget& widget) {
    _widgets.emplace_back(widget);
    widget.transform().attach(*_scrollTransform);
    widget.gpuTransform().attach(*_scrollGpuTransform);
}

} // namespace game
