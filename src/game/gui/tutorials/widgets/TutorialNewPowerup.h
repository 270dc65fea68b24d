#pragma once

#include "game/gui/Popup.h"

namespace game {

/// Presents a powerup that has just been unlocked. Once closed it tells its creator `bubbleDismissed`.
class TutorialNewPowerup final : public Popup {
public:
    void setup(std::string_view powerupID, int charges);

private:
    void layoutSheet() override;
    void onOutComplete() override;

    Link<lkGpuTextNode> _title, _description, _powerupCount;
    Link<lkGpuSpriteNode> _powerupBackground, _powerup, _powerupCounterBack;
};

} // namespace game
