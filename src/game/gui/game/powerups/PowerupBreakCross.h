#pragma once

#include "game/gui/game/powerups/RecolorPowerup.h"

namespace game {

/// Recolours the tile's row and column step by step, out to the first hole.
class PowerupBreakCross final : public RecolorPowerup {
    double spreadFrom(GridTile& tile) override;
};

} // namespace game
