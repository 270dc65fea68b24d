/*
 * Runs the chain of matches that follows a move, as states of the game logic. "searching" fills
 * the queue, "clearingMatches" takes one match at a time to "clearingPoints", and an empty queue
 * leads to "dropping" and back to "searching". The chain ends when a search finds nothing. While
 * _cleaningBoard is set, the same loop takes a fast path without score, sound or effects, and ends
 * in "idle".
 */
#include "game/core/GameLogic.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/scripts/CalculateGoalCompletion.h"
#include "game/gui/game/scripts/CheckForMatches.h"
#include "game/gui/game/scripts/CheckMatchForPatterns.h"
#include "game/gui/game/scripts/DropTiles.h"
#include "game/gui/game/scripts/ShowMatchBreak.h"

namespace game {

namespace {

constexpr int cleaningPassesPerFrame = 10;

/// Relayed to the running state when the tiles of a match have broken.
constexpr Message<> explosionsDone{"explosionsFinished"};

} // namespace

void GameLogic::declareCascade(Type<GameLogic>& type) {
    type.relay(msg::matchExecutionComplete);
    type.state("searching").onStart(&GameLogic::searching_onStart);
    type.state("clearingMatches").onStart(&GameLogic::clearingMatches_onStart);
    type.state("clearingPointsFast").onStart(&GameLogic::clearingPointsFast_onStart);
    type.state("finishCleaning").onStart(&GameLogic::finishCleaning_onStart);
    type.state("clearingPoints").onStart(&GameLogic::clearingPoints_onStart);
    type.state("waitingForDisplay")
        .on(explosionsDone, &GameLogic::waitingForDisplay_explosionsFinished)
        .on(msg::matchExecutionComplete, &GameLogic::waitingForDisplay_matchExecutionComplete)
        .onStop(&GameLogic::waitingForDisplay_onStop);
    type.state("dropping").onStart(&GameLogic::dropping_onStart);
}

void GameLogic::searching_onStart() {
    const std::vector<MatchInfo> matches = run<CheckForMatches>(board(), gameState());
    matchesQueue.assign(matches.begin(), matches.end());

    // Comes first, because a clean-up must not end a turn or a bonus move when no matches are
    // left.
    if (_cleaningBoard) return continueCleaning();
    if (!matches.empty()) return startAfterFrame("clearingMatches");
    if (gameState().feverTime) return endBonusMove();
    startAfterFrame("endTurn");
}

void GameLogic::continueCleaning() {
    if (matchesQueue.empty()) return start("finishCleaning");
    // Ten passes follow one another directly; the eleventh sets the count back to 0 and waits for
    // a frame, so a long clean-up does not hold up the display.
    if (++_cleanAttemptsThisFrame <= cleaningPassesPerFrame) return start("clearingMatches");
    _cleanAttemptsThisFrame = 0;
    startAfterFrame("clearingMatches");
}

void GameLogic::clearingMatches_onStart() {
    if (matchesQueue.empty()) return _cleaningBoard ? start("dropping") : startAfterFrame("dropping");
    currentMatchInfo = std::move(matchesQueue.front());
    matchesQueue.pop_front();
    matchHistory.push_back(currentMatchInfo);
    start(_cleaningBoard ? "clearingPointsFast" : "clearingPoints");
}

void GameLogic::clearingPointsFast_onStart() {
    for (const Cell cell : currentMatchInfo.match) tileAt(cell).setTileType(Globals::TILE_BROKEN);
    start("clearingMatches");
}

void GameLogic::finishCleaning_onStart() {
    _cleaningBoard = false;
    // The matches broken during the clean-up are dropped from the history before play goes on.
    matchHistory.clear();
    start("idle");
}

void GameLogic::clearingPoints_onStart() {
    GameState& state = gameState();
    MatchInfo& match = currentMatchInfo;
    playEffect(fmt::format("matchesBreak{}", lk::irand(1, 3)));
    state.currentScore += match.scoreValue;
    shout(msg::updateScore);
    if (state.isFavored(match.tileType)) shout(msg::doAvatarBonusEffect, match.tileType);

    explosionSpeed = state.feverTime ? 0.1 : 0.3;
    run<ShowMatchBreak>(match, explosionSpeed);
    // In normal play the tiles count as broken after 0.35 seconds, and a match without damage
    // moves on after 0.4. In fever time these are 0.15 and 0.2.
    delayS(explosionSpeed + 0.05, [this] { relay(explosionsDone); });

    getMoreMatchInfo(match);
    if (!match.hasDamage) return startAfter(explosionSpeed + 0.1, "clearingMatches");
    clearOutCompletedObjectives();
    // The waiting state must be running before the goals are told, because only that state handles
    // their answer, which could come at once.
    waitForDisplay("clearingMatches");
    shout(msg::executeMatchOnGoals);
}

void GameLogic::getMoreMatchInfo(MatchInfo& match) {
    run<CheckMatchForPatterns>(match, gameState());
    _totalGoalDamage += run<CalculateGoalCompletion>(match, gameState());
}

void GameLogic::clearOutCompletedObjectives() {
    // Only the goals in play can be completed; the later ones move up into the freed slots.
    std::vector<GameState::Goal>& goals = gameState().objectives;
    // The slot does not advance after an erasure, since another goal has moved into it. With two
    // shown, and the first and third of three completed, the first is erased, the second stays in
    // slot 0, and the third moves into slot 1 and is erased too.
    for (std::size_t slot = 0; slot < goals.size() && slot < static_cast<std::size_t>(gameState().objectivesShown);) {
        if (!goals[slot]->completed) {
            ++slot;
            continue;
        }
        goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(slot));
        ++_goalsCompleted;
    }
}

void GameLogic::waitForDisplay(const char* thenState) {
    // Queued first, so that next() has somewhere to go when the wait is over.
    queue(thenState);
    start("waitingForDisplay");
}

void GameLogic::waitingForDisplay_explosionsFinished() {
    explosionsFinished = true;
    // The explosions and the goals may finish in either order; whichever comes second moves the
    // game on.
    if (executionsFinished) next();
}

void GameLogic::waitingForDisplay_matchExecutionComplete() {
    executionsFinished = true;
    if (explosionsFinished) next();
}

// Both flags must be false again before the next match with damage, or its wait would end too
// early.
void GameLogic::waitingForDisplay_onStop() { explosionsFinished = executionsFinished = false; }

void GameLogic::dropping_onStart() {
    if (_cleaningBoard) {
        run<DropTiles>(false);
        // No drop is shown during a clean-up, so there is no time to wait for.
        return start("searching");
    }
    checkBoardCleared();
    playEffect("tilesDrop");
    // The script answers how long the drop takes, and the next search waits that long, except in
    // the bonus test.
    const double seconds = run<DropTiles>(true, gameState().feverTime);
    if (globals().BONUS_TEST) return start("searching");
    startAfter(seconds, "searching");
}

} // namespace game
