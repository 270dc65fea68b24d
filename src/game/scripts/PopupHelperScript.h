#pragma once

#include "game/Game.h"

namespace game {

/// Opens a popup over the current screen: `_click->pushScript(&PopupHelperScript::showSettings)`.
class PopupHelperScript final : public IScript {
public:
    void showSettings();
    void showExitGame();
};

} // namespace game
