#pragma once

#include "game/gui/tutorials/TutorialWidget.h"

namespace game {

class TutorialNewPowerup;

/// Grants a powerup's first charges, and shows them in a popup.
class PowerupTutorial : public TutorialWidget {
protected:
    void grant(std::string_view powerupID, int charges);
    void closePopup();

private:
    Link<TutorialNewPowerup> _currentPop;
};

/// The cross. A player who is signed in gets twice the charges, and one who is not is offered that first.
class FirstPowerupTutorial final : public PowerupTutorial {
public:
    static void declare(Type<FirstPowerupTutorial>& type);

    void setup() override { lockBoard(); }

private:
    void introComplete() override;
    void fbAcquisition_onStart();
    void firstPowerup_onStart();
};

/// The powerup that clears a goal.
class SecondPowerupTutorial final : public PowerupTutorial {
public:
    static void declare(Type<SecondPowerupTutorial>& type);

private:
    void onCreate() override;
    void secondPowerup_onStart();
};

} // namespace game
