#include "game/gui/main/MainScreenNavigation.h"

#include "game/gui/buttons/NavButtons.h"
#include "lumenkit/utils/lkWidgetLayouts.h"

namespace game {

void MainScreenNavigation::onCreate() {
    frame().setSize(320, 328);
    _play = create<ButtonNavPlay>();
    _play->setupCallback("mainPlayClicked");
    _bottomPadding = create<lkWidget>();
    _bottomPadding->frame().setHeight(2);
}

void MainScreenNavigation::allowPlayAfter(double seconds) {
    _play->disallow();
    delayS(seconds, [this] { _play->clearSpecific(); });
}

void MainScreenNavigation::onRefreshLayout() {
    call<lkWidgetLayouts>().fitVertically(frame(), {_play, _bottomPadding});
    call<lkWidgetLayouts>().centerHorizontally(frame(), {_play});
}

} // namespace game
