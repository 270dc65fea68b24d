#pragma once

#include "game/gui/game/powerups/RecolorPowerup.h"

namespace game {

/// A bonus move: recolours the tile's four neighbours.
class PowerupBreakPlus final : public RecolorPowerup {
    double spreadFrom(GridTile& tile) override;
};

} // namespace game
