/*
 * Deals a match's damage to goals and records each share in match.damages.
 */
#include "game/gui/game/scripts/CalculateGoalCompletion.h"

#include <algorithm>

#include "game/models/GameState.h"

namespace game {

int CalculateGoalCompletion::onRun(MatchInfo& match, GameState& state) {
    int total = 0;
    match.damages.clear();
    for (const GameState::Goal& goal : state.shownGoals()) {
        if (match.damageRemaining <= 0) break;
        // Added before the tests, so that entry i belongs to shown goal i; a skipped goal keeps 0.
        int& damage = match.damages.emplace_back(0);
        if (goal->completed || goal->isPattern || goal->tileType != match.tileType) continue;

        // Five damage against goals needing 3 and 4 gives 3 and 2.
        damage = std::min(match.damageRemaining, goal->remaining());
        goal->progress += damage;
        goal->completed = goal->remaining() == 0;
        match.damageRemaining -= damage;
        match.hasDamage = true;
        total += damage;
    }
    return total;
}

} // namespace game
