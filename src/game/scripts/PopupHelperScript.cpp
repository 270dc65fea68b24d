/*
 * Creates popups as children of whichever screen is current, so a screen must be showing when
 * either method runs. The map gets the large settings, every other screen the small ones.
 */
#include "game/scripts/PopupHelperScript.h"

#include "game/gui/game/popups/ExitGamePopup.h"
#include "game/gui/map/MapScreen.h"
#include "game/gui/settings/LargeSettingsPopup.h"
#include "game/gui/settings/SettingsPopup.h"

namespace game {

void PopupHelperScript::showSettings() {
    lkScreen& screen = *lk::flow().currentScreen();
    if (screen.is<MapScreen>()) {
        screen.create<LargeSettingsPopup>();
    } else {
        screen.create<SettingsPopup>();
    }
}

void PopupHelperScript::showExitGame() { lk::flow().currentScreen()->create<ExitGamePopup>(); }

} // namespace game
