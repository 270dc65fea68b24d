/*
 * Disallows the tile action and asks for goal mode on creation, then waits for a goal to be
 * chosen.
 */
#include "game/gui/game/powerups/PowerupClearGoal.h"

#include "game/User.h"
#include "game/models/LevelObjective.h"

namespace game {

void PowerupClearGoal::declare(Type<PowerupClearGoal>& type) {
    type.listen(msg::triggerGoalPowerup, &PowerupClearGoal::triggerPowerup);
}

void PowerupClearGoal::onCreate() {
    user().disallowFlag(Globals::ACTION_FLAG_TILE);
    shout(msg::activateGoalPowerupMode);
}

void PowerupClearGoal::triggerPowerup(LevelObjective& goal) {
    goal.completed = true;
    // The goal is marked first, so listeners already find it completed.
    shout(msg::clearGoalPowerup, goal);
    delayF(1, &PowerupClearGoal::release);
}

} // namespace game
