/*
 * Connects powerups to the game's states. In "powerup" a press on a tile triggers the activated
 * powerup there, and messages bring the outcome back, either as matches that go through
 * "clearingMatches" or as a goal that is cleared without a match on the board.
 */
#include "game/User.h"
#include "game/core/GameLogic.h"
#include "game/gui/game/powerups/IPowerup.h"

namespace game {

void GameLogic::declarePowerups(Type<GameLogic>& type) {
    type.listen(msg::startPowerup, &GameLogic::startPowerup);
    type.listen(msg::endPowerupWithSearch, &GameLogic::endPowerupWithSearch);
    type.listen(msg::endPowerupWithCustomMatches, &GameLogic::endPowerupWithCustomMatches);
    type.listen(msg::clearGoalPowerup, &GameLogic::clearGoalPowerup);
    type.listen(msg::deactivateUnusedPowerup, &GameLogic::deactivateUnusedPowerup);
    type.state("powerup").on(onTileMouseDown, &GameLogic::powerup_onTileMouseDown);
}

void GameLogic::powerup_onTileMouseDown(GridTile& tile) { user().triggerActivatedPowerup(tile); }

void GameLogic::endPowerupWithCustomMatches(const std::vector<MatchInfo>& matches) {
    // The new matches replace what was still queued, and are in place before the state that clears
    // them starts.
    matchesQueue.assign(matches.begin(), matches.end());
    start("clearingMatches");
}

void GameLogic::clearGoalPowerup(LevelObjective& goal) {
    // The list may be the goal's last owner.
    const std::vector<GameState::Goal> keepAlive = gameState().objectives;
    clearOutCompletedObjectives();
    waitForDisplay("endTurn");
    explosionsFinished = true; // no tile breaks
    shout(msg::powerupExecuteMatchOnGoals, goal);
}

} // namespace game
