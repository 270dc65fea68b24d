/*
 * Reports how a level ended, joining the figures noted at the win or loss with the state as it
 * stands now. The bonus score is the difference between the two, so this has to run after the
 * bonus moves have been scored. A loss sends a second event for the heart.
 */
#include "game/scripts/ReportLevelSessionStats.h"

#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/models/GameState.h"

namespace game {

void ReportLevelSessionStats::onRun(const LevelSessionStats& stats, const GameState& state) {
    // `won` has a third value, -1, which does not count as lost.
    const bool lost = state.won == 0;
    Record result{
        {"selected_level", state.id},
        {"next_level", blob().nextLevel()},
        {"level_version", data().level(state.id).attribute("version")},
        {"avatar_selected", blob().selectedAvatar()},
        {"play_time_ms", host::truncated(lk::elapsedMs() - state.startTimeMS)},
        {"result", !lost                      ? "win"
                   : state.turnsRemaining > 0 ? "quit"
                                              : "lose"},
        {"powerups_used", stats.total_powerups_used},
        {"moves_taken", state.turnsBase - stats.turns_bonused},
        {"moves_bonused", stats.turns_bonused},
        {"score_pre_bonus", stats.base_score},
        {"score_bonus", state.currentScore - stats.base_score},
        {"score_total", state.currentScore},
        {"goals_remaining", state.objectives.size()},
        {"total_goal_amount_remaining", state.totalAmountRemaining()},
    };
    // With -1 the choice above has picked "win", so the entry is taken out again before sending.
    if (state.won == -1) result.erase("result");
    reportEvent("level_result", std::move(result), {"selected_level", "level_version"});

    if (!lost) return;
    reportEvent(
        "heart_lost",
        {{"next_level", blob().nextLevel()}, {"selected_level", blob().selectedLevel()}, {"hearts", blob().lives()}});
}

} // namespace game
