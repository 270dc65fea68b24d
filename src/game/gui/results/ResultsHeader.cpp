/*
 * Sets up the level header with the game state's level id.
 */
#include "game/gui/results/ResultsHeader.h"

#include "game/User.h"
#include "game/models/GameState.h"

namespace game {

void ResultsHeader::onCreate() {
    LevelHeader::onCreate();
    setup(gameState().id);
}

} // namespace game
