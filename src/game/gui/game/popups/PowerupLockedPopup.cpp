#include "game/gui/game/popups/PowerupLockedPopup.h"

#include "game/User.h"

namespace game {

void PowerupLockedPopup::setup(std::string_view powerupID) {
    if (user().isPowerupSpecial(powerupID)) {
        describe(powerupID, "Powerup used!", "You are only able to use this powerup one time per game");
    } else {
        const int level = powerupID == "powerup1" ? 9 : 17;
        describe(powerupID, "Powerup locked!", fmt::format("This powerup is locked until level {}", level));
    }
    open();
}

} // namespace game
