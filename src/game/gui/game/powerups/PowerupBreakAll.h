#pragma once

#include "game/gui/game/powerups/IPowerup.h"

namespace game {

/// Clears the whole board, as one match for each colour.
class PowerupBreakAll final : public IPowerup {
public:
    static void declare(Type<PowerupBreakAll>& type);

private:
    void triggerPowerup();
};

} // namespace game
