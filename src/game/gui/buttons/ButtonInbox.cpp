/*
 * Builds the inbox button from an unread icon, a hit area and a click action that opens the inbox
 * screen. The unread count message refreshes the icon.
 */
#include "game/gui/buttons/ButtonInbox.h"

#include "game/User.h"
#include "game/gui/buttons/PressSound.h"
#include "game/gui/inbox/InboxScreen.h"
#include "game/gui/inbox/UnreadIcon.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

void ButtonInbox::declare(Type<ButtonInbox>& type) {
    type.listen(msg::unreadMessageCountRefreshed, &ButtonInbox::refreshUnread);
    type.action("inboxButtonClicked", &ButtonInbox::inboxButtonClicked);
}

void ButtonInbox::onCreate() {
    frame().setSize(130, 144);
    _icon = create<UnreadIcon>().setup("5", {"some", "none"}, true);

    const lkSceneNode& hitbox = addHitArea(*this, {200, 100});
    // The action's setup answers the action itself, so the sound and the click share one hitbox
    // and one allowed state.
    create<PressSound>().setup(hitbox, _click->setup(hitbox));
}

void ButtonInbox::refreshUnread() { _icon->refresh(); }

void ButtonInbox::inboxButtonClicked() { user().changeScreen<InboxScreen>(); }

} // namespace game
