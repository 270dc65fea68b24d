#pragma once

#include "game/gui/Popup.h"

namespace game {

/// The switches for sound effects and music.
class SettingsPopup : public Popup {
public:
    static void declare(Type<SettingsPopup>& type);

protected:
    void onCreate() override;
    void layoutSheet() override;
};

} // namespace game
