/*
 * Draws an envelope whose look and badge follow the user's unread count. setup has to come first,
 * as it creates the nodes and stores the look names that refresh uses. The count is read only when
 * refresh runs, so a change shows after the next call.
 */
#include "game/gui/inbox/UnreadIcon.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

UnreadIcon& UnreadIcon::setup(std::string_view count, const Looks& looks, bool unread) {
    _looks = looks;
    _icon = create<lkGpuAnimatedSpriteNode>();
    _icon->withAnimation("unreadMessages_some", _looks.unread).withAnimation("unreadMessages_none", _looks.allRead);
    _icon->attach();
    _unread = addText(*this, {50, 50}, "", isCakeSkin() ? Skin::INBOX_UNREAD_TEXT_FORMAT : Skin::DRAGON_INBOX_COUNT);

    _unread->setText(count);
    _icon->gotoAndStop(unread ? _looks.unread : _looks.allRead);
    refresh();
    // The envelope has its size only once it shows a look.
    frame().setSize(_icon->size());
    return *this;
}

void UnreadIcon::onRefreshLayout() {
    // Where the badge is drawn on an icon of 129 by 143.
    const Point badge = isCakeSkin() ? Point{110, 20} : Point{108, 24};
    // Scales the badge's place with the icon: under the cake skin, an icon of 258 by 286 has it
    // 220 across and 40 down.
    centerAt(_unread, _icon->x() + badge.x / 129 * _icon->width(), _icon->y() + badge.y / 143 * _icon->height());
}

void UnreadIcon::refresh() {
    const int count = user().unreadMessageCount();
    _unread->setText(std::to_string(count));
    _unread->setVisible(count > 0);
    _icon->gotoAndStop(count > 0 ? _looks.unread : _looks.allRead);
}

} // namespace game
