#pragma once

#include "game/gui/game/popups/PowerupSheet.h"

namespace game {

/// Presents a powerup that has just been unlocked. Once closed it tells its creator `bubbleDismissed`.
class TutorialNewPowerup final : public PowerupSheet {
public:
    void setup(std::string_view powerupID, int charges);

private:
    void layoutSheet() override;
    void onOutComplete() override;

    Link<lkGpuSpriteNode> _powerupCounterBack;
    Link<lkGpuTextNode> _powerupCount;
};

} // namespace game
