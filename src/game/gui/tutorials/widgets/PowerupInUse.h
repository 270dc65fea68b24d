#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

/// The texture of a powerup's icon in this skin.
std::string powerupIcon(std::string_view powerupID);

/// Shown while a powerup is armed. It takes no input, and goes with "deactivatePowerupTutorial".
class ArmedPowerupHint : public lkWidget, public IListener {
public:
    static void declare(Type<ArmedPowerupHint>& type);

private:
    void onPreCreate() final;
};

/// A panel with the powerup's icon and how to use it.
class PowerupInUse final : public ArmedPowerupHint {
public:
    void setup(std::string_view powerupID);
};

/// Dims the board, for the powerup that is aimed at the goals.
class PowerupInUseAlphaBackground final : public ArmedPowerupHint {
public:
    void setup();
};

} // namespace game
