#include "game/gui/splashA/SplashAScreen.h"

namespace game {

// A frame later, so that the flow has finished changing to this screen.
void SplashAScreen::onChangeTo() {
    _startupNext->system();
    delayF(1, [this] { _startupNext->perform(); });
}

} // namespace game
