#pragma once

#include "game/gui/Popup.h"

namespace game {

/// The pause sheet: Quit and Resume.
class ExitGamePopup final : public Popup {
public:
    static void declare(Type<ExitGamePopup>& type);

private:
    void onCreate() override;
    void layoutSheet() override;
    void quitButtonClicked() { giveBackInput(); }

    PopupButton _quit, _resume;
};

} // namespace game
