#include "game/gui/buttons/ButtonInbox.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "game/gui/inbox/InboxScreen.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

void ButtonInbox::declare(Type<ButtonInbox>& type) {
    type.listen(msg::unreadMessageCountRefreshed, &ButtonInbox::refreshUnread);
    type.on(hook::onMouseDown, &ButtonInbox::onMouseDown);
    type.action("inboxButtonClicked", &ButtonInbox::inboxButtonClicked);
}

void ButtonInbox::onCreate() {
    _icon = create<lkGpuAnimatedSpriteNode>();
    _icon->withAnimation("unreadMessages_some", "some").withAnimation("unreadMessages_none", "none").attach();
    _unread = addText(*this, {50, 50}, "", isCakeSkin() ? Skin::INBOX_UNREAD_TEXT_FORMAT : Skin::DRAGON_INBOX_COUNT);

    const lkSceneNode& hitbox = addHitArea(*this, {200, 100});
    _click->setup(hitbox);
    mouse(hitbox).raw();

    refreshUnread();
    frame().setSize(130, 144);
}

void ButtonInbox::refreshUnread() {
    const int count = user().unreadMessageCount();
    _unread->setText(std::to_string(count));
    _unread->setVisible(count > 0);
    _icon->gotoAndStop(count > 0 ? "some" : "none");
}

void ButtonInbox::onRefreshLayout() {
    // Where the badge is drawn on an icon of 129 by 143.
    const Point badge = isCakeSkin() ? Point{110, 20} : Point{108, 24};
    centerAt(_unread, badge.x / 129 * _icon->width(), badge.y / 143 * _icon->height());
}

void ButtonInbox::onMouseDown() {
    if (_click->allowed()) playEffect("buttonClick");
}

void ButtonInbox::inboxButtonClicked() { user().changeScreen<InboxScreen>(); }

} // namespace game
