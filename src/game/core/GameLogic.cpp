/*
 * Ties the rules engine to the life of its board. A filled grid starts the first search, leaving
 * the play screen stops the engine, and the level's state is built on first use and kept until
 * release.
 */
#include "game/core/GameLogic.h"

#include "game/gui/game/GameScreen.h"
#include "game/gui/game/scripts/ShowMatchBreak.h"
#include "game/scripts/SetupNewGameState.h"

namespace game {

void GameLogic::declare(Type<GameLogic>& type) {
    type.listen(msg::gameGridInitialized, &GameLogic::gameGridInitialized);
    type.listen(msg::screenChange, &GameLogic::screenChange);
    declareDragging(type);
    declareCascade(type);
    declareTurnEnd(type);
    declarePowerups(type);
    declareVictory(type);
}

GameState& GameLogic::gameState() {
    if (!_gameState) _gameState = run<SetupNewGameState>();
    return *_gameState;
}

void GameLogic::onRelease() {
    if (!_gameState) return;
    _gameState->powerups.clear();
    _gameState->objectives.clear();
    _gameState.reset();
}

void GameLogic::gameGridInitialized() {
    // Set before the search starts, as it marks the matches found there as the board's own.
    _cleaningBoard = true;
    ShowMatchBreak::prepareEffects(gameState().rows * gameState().cols);
    start("searching");
}

void GameLogic::screenChange() {
    // The engine outlives its board, for the results screen to read, but must not touch the board again.
    if (lk::flow().isShowing<GameScreen>()) return;
    stop();
    cancelDelays();
}

// The pointer is captured, not the text, so pass a string literal or one that outlives the delay.
void GameLogic::startAfterFrame(const char* state) {
    delayF(1, [this, state] { start(state); });
}

void GameLogic::startAfter(double seconds, const char* state) {
    delayS(seconds, [this, state] { start(state); });
}

} // namespace game
