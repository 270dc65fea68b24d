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
    centerAcrossAt(_title, frame(), (isCakeSkin() ? 0.15 : 0.2) * height);
    if (_powerupBackground) {
        centerIn(_powerupBackground, frame());
        _powerup->setPosition(_powerupBackground->position());
    } else {
        centerIn(_powerup, frame());
    }
    centerAcrossAt(_description, frame(), 0.75 * height);
}

} // namespace game
