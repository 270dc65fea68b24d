#pragma once

#include "game/gui/game/powerups/IPowerup.h"

namespace game {

/// Completes the goal that the player taps.
class PowerupClearGoal final : public IPowerup {
public:
    static void declare(Type<PowerupClearGoal>& type);

private:
    void onCreate() override;
    void triggerPowerup(LevelObjective& goal);
};

} // namespace game
