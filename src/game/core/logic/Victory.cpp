/*
 * Leads from a win to the end of the game. "startVictory" announces the win and waits for the
 * banner, then "feverTime" plays one bonus move each time it starts. `endBonusMove` starts it
 * again until no turns remain, and "fin" finishes the game.
 */
#include "game/User.h"
#include "game/core/GameLogic.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GameGrid.h"

namespace game {

void GameLogic::declareVictory(Type<GameLogic>& type) {
    type.relay(msg::victoryBannerReady);
    type.state("startVictory")
        .onStart(&GameLogic::startVictory_onStart)
        .on(msg::victoryBannerReady, &GameLogic::startVictory_victoryBannerReady);
    type.state("feverTime").onStart(&GameLogic::feverTime_onStart);
    type.state("fin").onStart(&GameLogic::fin_onStart);
}

void GameLogic::startVictory_onStart() { shout(msg::victoryAchieved, gameState().feverTime); }

void GameLogic::startVictory_victoryBannerReady() {
    if (!gameState().feverTime) return startAfter(0.4, "feverTime");
    shout(msg::firstFever);
    startAfter(1.1, "feverTime");
}

void GameLogic::feverTime_onStart() {
    // Checked before the bonus turn starts, so a win on the last turn goes to "fin" without a
    // bonus move.
    if (gameState().turnsRemaining <= 0) return startAfter(1, "fin");
    if (globals().BONUS_TEST) dlog("fever-------------------------");
    user().startTurn();
    user().doFeverPowerup(board().selectFeverTimeTarget());
    shout(msg::doFeverTime);
}

void GameLogic::endBonusMove() {
    // Has to precede the clearing, because the report counts its breaks from the match history.
    reportEvent("bonus_move", turnReport());
    // Only the breaks start again; the goal counters run on.
    matchHistory.clear();
    startAfterFrame("feverTime");
}

void GameLogic::fin_onStart() { user().finishGame(); }

} // namespace game
