/*
 * Holds the Play button for as long as the "play" state lasts, and decides what a press on it
 * leads to. Creation starts the state, which makes the button and fits the frame to it.
 */
#include "game/gui/levelinfo/LevelInfoNavigation.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/gui/nohearts/NoMoreHeartsScreen.h"
#include "game/scripts/GotoGame.h"

namespace game {

void LevelInfoNavigation::declare(Type<LevelInfoNavigation>& type) {
    type.state("play").onStart(&LevelInfoNavigation::play_onStart).onStop(&LevelInfoNavigation::play_onStop);
}

void LevelInfoNavigation::onCreate() {
    frame().setSize(214, 82);
    start("play");
}

void LevelInfoNavigation::play_onStart() {
    _play = create<ButtonNavPlaySmall>();
    _play->setupSound("playButton").setupScript(&LevelInfoNavigationScript::play);
    frame().setSize(_play->frame().size());
}

void LevelInfoNavigation::play_onStop() { _play.release(); }

void LevelInfoNavigationScript::play() {
    // With no lives left the press ends here, on the no-hearts screen, and GotoGame is not run.
    if (blob().lives() <= 0) return user().changeScreen<NoMoreHeartsScreen>();
    run<GotoGame>();
}

} // namespace game
