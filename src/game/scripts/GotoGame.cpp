#include "game/scripts/GotoGame.h"

#include "game/User.h"
#include "game/core/GameLogic.h"
#include "game/gui/game/GameScreen.h"
#include "game/scripts/SetupNewGameState.h"

namespace game {

void GotoGame::onRun() {
    // A trial build, so that a bad level is refused before anything has changed.
    try {
        run<SetupNewGameState>();
    } catch (const LevelError& error) {
        return showProblem(*this, error.what());
    }

    if (GameLogic* last = user().currentGameLogic()) last->release();
    user().gameLogic();
    user().changeScreen<GameScreen>(lk::flow().isShowing<GameScreen>());
}

} // namespace game
