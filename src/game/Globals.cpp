/*
 * Picks social ids from the build settings by the current skin, so the skin must be set before
 * they are read.
 */
#include "game/Globals.h"

#include "lumenkit/lk.h"

namespace game {

std::string Globals::SL_FACEBOOK_HEART_ID() const { return setting("heartIdCake"); }

std::string Globals::EHD_FACEBOOK_HEART_ID() const { return setting("heartIdDragon"); }

std::string Globals::FACEBOOK_HEART_ID() const {
    // Any skin but cake, even the initial "none", gets the dragon id here.
    return isCakeSkin() ? SL_FACEBOOK_HEART_ID() : EHD_FACEBOOK_HEART_ID();
}

std::string Globals::FACEBOOK_FANPAGE_ID() const {
    if (isCakeSkin()) return setting("fanPageIdCake");
    return isDragonSkin() ? setting("fanPageIdDragon") : "";
}

Globals& globals() { return perApp<Globals>(); }

const std::string& setting(std::string_view name) { return lk::settings().get(name).text(); }

} // namespace game
