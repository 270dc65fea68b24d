/*
 * Picks the wording for one powerup, lets describe() build the sheet, and then takes input and
 * slides in. The layout replaces the base class's and does not call it, so every node that
 * describe() makes has to be placed here.
 */
#include "game/gui/game/popups/PowerupLockedPopup.h"

#include "game/User.h"
#include "game/gui/Layout.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

void PowerupLockedPopup::setup(std::string_view powerupID) {
    if (user().isPowerupSpecial(powerupID)) {
        describe(powerupID, "Powerup used!", "You are only able to use this powerup one time per game");
    } else {
        // Any ID other than powerup1 is told level 17.
        const int level = powerupID == "powerup1" ? 9 : 17;
        describe(powerupID, "Powerup locked!", fmt::format("This powerup is locked until level {}", level));
    }
    // The back key stays as the play screen set it.
    takeInput();
    playEffect("popupAppear");
    slideIn();
}

void PowerupLockedPopup::layoutSheet() {
    const double height = frame().height();
    centerAcrossAt(title(), frame(), (isCakeSkin() ? 0.15 : 0.2) * height);
    if (const Link<lkGpuSpriteNode>& background = iconBackground()) {
        centerIn(background, frame());
        // The icon follows the background, so the background has to be placed first.
        icon().setPosition(background->position());
    } else {
        centerIn(icon(), frame());
    }
    centerAcrossAt(description(), frame(), 0.75 * height);
}

} // namespace game
