/*
 * Ends a level by changing the user's screen to the results.
 */
#include "game/scripts/EndGame.h"

#include "game/User.h"
#include "game/gui/results/ResultsScreen.h"

namespace game {

void EndGame::onRun() { user().changeScreen<ResultsScreen>(); }

} // namespace game
