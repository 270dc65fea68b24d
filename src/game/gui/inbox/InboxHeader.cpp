/*
 * Shows the inbox title and, outside the dragon skin, an unread icon that is refreshed on each
 * messageRefresh, with a close button at the right.
 */
#include "game/gui/inbox/InboxHeader.h"

#include "game/gui/buttons/NavButtons.h"
#include "game/gui/inbox/UnreadIcon.h"
#include "game/models/InboxMessage.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

lkWidget& addInboxClose(lkWidget& owner) {
    ButtonNavBase& close = owner.create<ButtonClose>().setupSound("cancelButton").setupCallback("inboxBackClicked");
    // Hands over the button's own action, so that the back key and a tap do the same.
    shout(msg::setBackAction, &close.action());
    return close;
}

void InboxHeader::declare(Type<InboxHeader>& type) { type.listen(msg::messageRefresh, &InboxHeader::refreshIcon); }

void InboxHeader::onCreate() {
    _title = addPicture(*this, "txtInbox");
    // _icon and _close stay empty from here on, which is why the methods below test _icon. The two
    // are created together, so one test covers both.
    if (isDragonSkin()) return frame().setSize(_title->size());

    _icon = create<UnreadIcon>().setup("0", {"full", "empty"}, false);
    frame().setSize(594, 128);
    _close = addInboxClose(*this);
}

void InboxHeader::refreshIcon() {
    if (_icon) _icon->refresh();
}

void InboxHeader::onRefreshLayout() {
    if (!_icon) return;
    _close->setTransformX(frame().width() - widthOf(_close));
    centerIn(_title, frame());
    centerDown(_icon, frame(), 0);
}

} // namespace game
