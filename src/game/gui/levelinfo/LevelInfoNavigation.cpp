#include "game/gui/levelinfo/LevelInfoNavigation.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/gui/nohearts/NoMoreHeartsScreen.h"
#include "game/scripts/GotoGame.h"

namespace game {

void LevelInfoNavigation::onCreate() {
    ButtonNavPlaySmall& play = create<ButtonNavPlaySmall>();
    play.setupSound("playButton").setupScript(&LevelInfoNavigationScript::play);
    frame().setSize(play.frame().size());
}

void LevelInfoNavigationScript::play() {
    if (blob().lives() <= 0) return user().changeScreen<NoMoreHeartsScreen>();
    run<GotoGame>();
}

} // namespace game
