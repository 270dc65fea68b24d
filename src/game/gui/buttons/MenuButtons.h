#pragma once

#include "game/gui/Layout.h"

namespace game {

/// An icon in a header that opens a popup. Play locks these by their flag, "menu".
class MenuButton : public lkWidget {
protected:
    lkClickAction& setup(std::string_view texture, std::string_view action);

private:
    Auto<lkClickAction> _click;
};

class SettingsButton final : public MenuButton {
    void onCreate() override;
};

/// Also the play screen's back action.
class PauseButton final : public MenuButton {
    void onCreate() override;
};

} // namespace game
