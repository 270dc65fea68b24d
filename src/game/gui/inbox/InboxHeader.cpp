#include "game/gui/inbox/InboxHeader.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/models/InboxMessage.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

lkWidget& addInboxClose(lkWidget& owner) {
    ButtonNavBase& close = owner.create<ButtonClose>().setupSound("cancelButton").setupCallback("inboxBackClicked");
    shout(msg::setBackAction, &close.action());
    return close;
}

void InboxHeader::declare(Type<InboxHeader>& type) { type.listen(msg::messageRefresh, &InboxHeader::refreshIcon); }

void InboxHeader::onCreate() {
    _title = addPicture(*this, "txtInbox");
    if (isDragonSkin()) return frame().setSize(_title->size());

    _icon = create<lkGpuAnimatedSpriteNode>();
    _icon->withAnimation("unreadMessages_some", "full").withAnimation("unreadMessages_none", "empty").attach();
    _unread = addText(*this, {50, 50}, "0", Skin::INBOX_UNREAD_TEXT_FORMAT);
    refreshIcon();
    frame().setSize(594, 128);
    _close = addInboxClose(*this);
}

void InboxHeader::refreshIcon() {
    if (!_icon) return;
    const int count = user().unreadMessageCount();
    _icon->gotoAndStop(count > 0 ? "full" : "empty");
    _unread->setText(std::to_string(count));
    _unread->setVisible(count > 0);
}

void InboxHeader::onRefreshLayout() {
    if (!_icon) return;
    _close->setTransformX(frame().width() - widthOf(_close));
    centerIn(_title, frame());
    centerDown(_icon, frame(), 0);
    // Where the badge is drawn on an icon of 129 by 143.
    centerAt(_unread, 110.0 / 129 * _icon->width(), _icon->y() + 20.0 / 143 * _icon->height());
}

} // namespace game
