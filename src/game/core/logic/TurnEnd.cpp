/*
 * Closes a turn and chooses what follows. The start of "endTurn" reports the turn from the match
 * history and the counters, resets them, and goes on to the victory, the bonus phase or, a frame
 * later, "idle". The flag for a cleared board is shared: `checkBoardCleared` raises it, and the
 * end of the turn reads it to avoid a second big word.
 */
#include "game/User.h"
#include "game/core/Data.h"
#include "game/core/GameLogic.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/fx/FXPool.h"
#include "game/gui/game/fx/FXTextBigEffect.h"

namespace game {

namespace {

/// A turn that breaks this many tiles earns a big word.
constexpr int bigTurn = 10;

struct Achievement {
    int rows;
    int cols;
    std::string_view id;
};

// Rows come before columns, so {5, 6} is a board of five rows and six columns. One of six rows and
// five columns matches no entry.
constexpr Achievement clearedBoards[] = {
    {3, 3, Globals::ACHIEVEMENT_BOARD_CLEARED_3X3}, {4, 4, Globals::ACHIEVEMENT_BOARD_CLEARED_4X4},
    {5, 5, Globals::ACHIEVEMENT_BOARD_CLEARED_5X5}, {5, 6, Globals::ACHIEVEMENT_BOARD_CLEARED_5X6},
    {6, 6, Globals::ACHIEVEMENT_BOARD_CLEARED_6X6}, {7, 6, Globals::ACHIEVEMENT_BOARD_CLEARED_7X6},
};

void showBigText(std::string_view kind, int count = 0) {
    lkScreen& screen = *lk::flow().currentScreen();
    auto& text = fx().getEffect<FXTextBigEffect>();
    text.play(kind, count);
    text.attach(screen.gpuTransform(), screen.transform());
    text.setTransformPosition(screen.frame().center().x, screen.frame().center().y);
}

} // namespace

void GameLogic::declareTurnEnd(Type<GameLogic>& type) { type.state("endTurn").onStart(&GameLogic::endTurn_onStart); }

void GameLogic::checkBoardCleared() {
    if (!clearedBoardThisTurn) {
        // Raised on trial, since the check below can only lower it. If it stays up, the board is
        // clear.
        clearedBoardThisTurn = true;
        updateWholeBoardCleared();
        if (clearedBoardThisTurn) showBigText("perfect");
    }
    if (!clearedBoardThisTurn) return;
    for (const auto& [rows, cols, id] : clearedBoards) {
        if (rows == gameState().rows && cols == gameState().cols) shout(msg::reportAchievement, id, 100);
    }
}

// Expects the flag to be raised already. The first code that is neither broken nor empty lowers
// it, and a board without such a code leaves it alone.
void GameLogic::updateWholeBoardCleared() {
    const IntGrid codes = tileCodes();
    for (const int code : codes.values()) {
        if (code != Globals::TILE_BROKEN && code != Globals::TILE_EMPTY) {
            clearedBoardThisTurn = false;
            return;
        }
    }
}

int GameLogic::totalBreaks() const {
    int total = 0;
    // Adds up sizes, so matches of 3, 3 and 4 make 10, just enough for a big word.
    for (const MatchInfo& match : matchHistory) total += match.size();
    return total;
}

void GameLogic::endTurn_onStart() {
    // A turn that wins opens the bonus phase, but was itself played before it.
    const bool inBonusPhase = gameState().feverTime;
    user().endTurn();
    if (totalBreaks() >= bigTurn && !clearedBoardThisTurn) showBigText("score", totalBreaks());
    // The report reads the counters, the powerup's id and the match history, so it has to come
    // before the resets below.
    reportTurn(inBonusPhase);
    _swapCount = _goalsCompleted = _totalGoalDamage = 0;
    clearedBoardThisTurn = false;
    gameState().activePowerupID.clear();
    matchHistory.clear();
    shout(msg::turnEnded);

    if (gameState().won == 1) return start(globals().BONUS_TEST ? "feverTime" : "startVictory");
    // Input is allowed again already, so a powerup may be armed before the frame is over.
    delayF(1, [this] {
        // The state is checked again when the delay is over, so a powerup armed meanwhile is not
        // thrown back to "idle".
        if (isStarted("endTurn")) start("idle");
    });
}

Record GameLogic::turnReport() {
    const GameState& state = gameState();
    return {
        {"selected_level", state.id},
        {"level_version", data().level(state.id).attribute("version")},
        {"num_colors", state.tileTypes.size()},
        {"grid_width", state.cols},
        {"grid_height", state.rows},
        {"total_breaks", totalBreaks()},
        {"goal_amount_progress", _totalGoalDamage},
        {"goals_completed", _goalsCompleted},
        {"total_goal_amount_remaining", state.totalAmountRemaining()},
    };
}

void GameLogic::reportTurn(bool inBonusPhase) {
    const GameState& state = gameState();
    Record report = turnReport();
    // Swaps mark the turn as a move, even in the bonus phase. Without swaps it counts as a
    // powerup, except in the bonus phase, where nothing is sent from here.
    if (_swapCount > 0) {
        report["tile_swaps"] = _swapCount;
        reportEvent("move_taken", std::move(report));
    } else if (!inBonusPhase) {
        report["powerup_id"] = state.activePowerupID;
        report["moves_remaining"] = state.turnsRemaining;
        report["goals_remaining"] = state.objectives.size();
        reportEvent("used_powerup", std::move(report));
    }
}

} // namespace game
