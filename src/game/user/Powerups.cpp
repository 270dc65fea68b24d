/*
 * Takes a powerup from its choice to its use. Activation records the id in the game state and
 * creates the object for it; a trigger then plays the sound, pays and passes the target on by
 * message, while deactivation clears the id without paying. Special powerups are free but count as
 * used up for the rest of the game state, and the others use up consumables from the save.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/assets/AssetsPowerups.h"
#include "game/gui/game/powerups/PowerupBreakPlus.h"
#include "game/models/GameState.h"

namespace game {
namespace {
void playFiringSound() { playEffect(isCakeSkin() ? "lever3" : "regularFlame"); }
} // namespace

void User::declarePowerups(Type<User>& type) {
    type.action("activatePowerup", &User::activatePowerup);
    type.action("deactivatePowerup", &User::deactivatePowerup);
}

void User::activatePowerup(lkAction& action) {
    playEffect("buttonClick");
    const std::string& id = action.info.get("powerupID").text();
    const std::string link = data().powerup(id).child("link").text();
    // The class is looked up before anything changes, so a bad link leaves the game state and the
    // flags as they were.
    const Class* powerup = AssetsPowerups::find(link);
    if (!powerup)
        return showProblem(*this, fmt::format("powerups.xml: \"{}\" links to the unknown class \"{}\"", id, link));

    gameState().activePowerupID = id;
    _currentPowerup = dynamic_cast<lkObject&>(lk::flow().currentScreen()->create(*powerup));
    disallowFlag(Globals::ACTION_FLAG_POWERUPS);
    shout(msg::startPowerup);
}

void User::deactivatePowerup() {
    playEffect("buttonClick");
    _currentPowerup.release();
    shout(msg::deactivateUnusedPowerup);
    gameState().activePowerupID.clear();
    unlockPlay();
}

void User::triggerActivatedPowerup(GridTile& tile) {
    playFiringSound();
    shout(msg::deactivatePowerupTutorial);
    payForPowerup();
    shout(msg::triggerPowerup, tile);
    lockPlay();
}

void User::triggerActivatedObjectivePowerup(LevelObjective& goal) {
    playFiringSound();
    shout(msg::deactivateGoalPowerupMode);
    shout(msg::deactivatePowerupTutorial);
    payForPowerup();
    lockPlay();
    shout(msg::triggerGoalPowerup, goal);
}

void User::payForPowerup() {
    GameState& state = gameState();
    // A copy, so that the message below carries the id even if the state's own is cleared
    // meanwhile. A consumable enters the statistics only if useConsumable reports success.
    const std::string id = state.activePowerupID;
    if (isPowerupSpecial(id)) {
        state.specialPowerupsUsed.insert(id);
    } else if (!id.empty() && blob().useConsumable(id)) {
        ++state.sessionStats.total_powerups_used;
    }
    shout(msg::updateSpecificPowerupCharge, id);
}

// Fires at once, with no activation and no payment: activePowerupID is left alone and no
// consumable is used. The object is created first, so that it exists when the two messages go out.
void User::doFeverPowerup(GridTile& tile) {
    lk::flow().currentScreen()->create<PowerupBreakPlus>();
    playFiringSound();
    shout(msg::startPowerup);
    shout(msg::triggerPowerup, tile);
    if (isDragonSkin()) shout(msg::shakeVictoryBanner);
}

int User::powerupCount(std::string_view id) {
    if (!isPowerupSpecial(id)) return blob().consumableCount(id);
    return gameState().specialPowerupsUsed.contains(id) ? 0 : 1;
}

bool User::isPowerupSpecial(std::string_view id) const { return data().powerup(id).attribute("type") == "special"; }

} // namespace game
