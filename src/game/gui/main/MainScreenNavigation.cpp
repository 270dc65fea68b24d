#include "game/gui/main/MainScreenNavigation.h"

#include "game/gui/ScreenLayout.h"
#include "game/gui/buttons/NavButtons.h"

namespace game {

void MainScreenNavigation::onCreate() {
    frame().setSize(320, 328);
    _play = create<ButtonNavPlay>();
    _play->setupCallback("mainPlayClicked");
    _bottomPadding = addSpacer(*this, {0, 2});
}

void MainScreenNavigation::allowPlayAfter(double seconds) {
    _play->disallow();
    delayS(seconds, [this] { _play->clearSpecific(); });
}

void MainScreenNavigation::onRefreshLayout() { stackDown(*this, frame().subRect(0), {_play, _bottomPadding}, 0); }

} // namespace game
