/*
 * Chooses a background state from the screen being shown and the skin. The cake states create an
 * actor when they start and release it when they stop; the dragon states have no handlers and
 * serve only as names for the current look.
 */
#include "game/core/Background.h"

#include "game/gui/game/GameScreen.h"
#include "game/gui/global/CakeBackgrounds.h"
#include "game/gui/levelinfo/LevelInfoScreen.h"
#include "game/gui/results/ResultsScreen.h"

namespace game {

void Background::declare(Type<Background>& type) {
    type.listen(msg::changingScreen, &Background::changingScreen);
    type.state("beige").onStart(&Background::beige_onStart).onStop(&Background::beige_onStop);
    type.state("wallpaper").onStart(&Background::wallpaper_onStart).onStop(&Background::wallpaper_onStop);
    type.state("dragon");
    type.state("dragonGame");
    type.state("dragonTop");
}

void Background::changingScreen() {
    const lkFlow& flow = lk::flow();
    // The game screen is tested first because it has its own state in both skins.
    if (flow.isShowing<GameScreen>()) {
        start(isCakeSkin() ? "beige" : "dragonGame");
    } else if (isCakeSkin()) {
        start("wallpaper");
    } else {
        // Reached by every skin that is not cake.
        start(flow.isShowing<LevelInfoScreen>() || flow.isShowing<ResultsScreen>() ? "dragonTop" : "dragon");
    }
}

void Background::beige_onStart() { _quad = create<CakeBackgroundBeige>(); }

void Background::wallpaper_onStart() { _scrollingpaper = create<CakeBackgroundScrollingWallpaper>(); }

} // namespace game
