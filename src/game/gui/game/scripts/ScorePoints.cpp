#include "game/gui/game/scripts/ScorePoints.h"

#include "game/models/GameState.h"

namespace game {

void ScorePoints::onRun(MatchInfo& match, const GameState& state) {
    // Every tile is worth 50 more than the one before it.
    const double n = match.size();
    match.scoreValue = 25 * n * (n + 1) * (state.isFavored(match.tileType) ? state.favoredMultiplier : 1);
}

} // namespace game
