/*
 * Scrolls the three layers of a cave by one shared distance, which grows at each render by the
 * speed that dungeonSpeed answers for the game display. Layout only spans the layers; the loop
 * state moves them.
 */
#include "game/gui/game/display/dragon/DisplayBGDragon.h"

#include "game/core/Skin.h"
#include "game/gui/Layout.h"
#include "game/gui/game/GameDisplay.h"
#include "lumenkit/core/lkTime.h"

namespace game {

void DisplayBGDragon::declare(Type<DisplayBGDragon>& type) {
    type.state("loop").onRender(&DisplayBGDragon::loop_onRender);
}

void DisplayBGDragon::onCreate() {
    fillWith(Skin::DRAGON_CAVE_COLOR, artHeight);
    _caves = addPicture(*this, "gameCave_bkg");
    _columns = addPicture(*this, "gameCave_pillar");
    _walkway = addPicture(*this, "gameCave_bottom");
    _display = gameDisplay();
    start("loop");
}

void DisplayBGDragon::onRefreshLayout() {
    Backdrop::onRefreshLayout();
    span(_caves, 0);
    span(_columns, 0);
    span(_walkway, 216);
}

void DisplayBGDragon::loop_onRender() {
    _scrolled += lkTime::renderDeltaTS() * dungeonSpeed(_display.get());
    // The caves go 60 units while the pillars go 100, so they seem farther away. Pillars and
    // walkway share the full distance and stay in step.
    scroll(_caves, 0.6 * _scrolled);
    scroll(_columns, _scrolled);
    scroll(_walkway, _scrolled);
}

} // namespace game
