#pragma once

#include "game/gui/game/popups/PowerupSheet.h"

namespace game {

/// Says why a powerup cannot be used.
class PowerupLockedPopup final : public PowerupSheet {
public:
    void setup(std::string_view powerupID);

private:
    void layoutSheet() override;
};

} // namespace game
