/*
 * Builds the title's Play button while the "notauthed" state runs and drops it when that state
 * stops. The messages of the header are routed to that state's handlers, which act on the button
 * directly. Each start or stop asks for a new layout, so the column holds button and spacer, or
 * the spacer alone.
 */
#include "game/gui/main/MainScreenNavigation.h"

#include "game/gui/ScreenLayout.h"
#include "game/gui/buttons/NavButtons.h"

namespace game {

void MainScreenNavigation::declare(Type<MainScreenNavigation>& type) {
    using Self = MainScreenNavigation;
    type.state("notauthed")
        .group("nav_group")
        .onStart(&Self::notauthed_onStart)
        .onStop(&Self::notauthed_onStop)
        .on(hide, &Self::notauthed_hide)
        .on(show, &Self::notauthed_show)
        .on(disallow, &Self::notauthed_disallow)
        .on(clear, &Self::notauthed_clear);
}

void MainScreenNavigation::onCreate() {
    frame().setSize(320, 328);
    _bottomPadding = addSpacer(*this, {0, 2});
}

void MainScreenNavigation::notauthed_onStart() {
    _play = create<ButtonNavPlay>();
    _play->setupCallback("mainPlayClicked");
    refreshLayout();
}

void MainScreenNavigation::notauthed_onStop() {
    _play.release();
    refreshLayout();
}

// Only the alpha changes, so the button keeps its place in the stack.
void MainScreenNavigation::notauthed_hide() { _play->gpuTransform().setAlpha(0); }

void MainScreenNavigation::notauthed_show() { _play->gpuTransform().setAlpha(1); }

void MainScreenNavigation::notauthed_disallow() { _play->disallow(); }

void MainScreenNavigation::notauthed_clear() { _play->clearSpecific(); }

void MainScreenNavigation::onRefreshLayout() {
    // Layouts also run outside the state, when there is no button to place.
    if (_play) return stackDown(*this, frame().subRect(0), {_play, _bottomPadding}, 0);
    stackDown(*this, frame().subRect(0), {_bottomPadding}, 0);
}

} // namespace game
