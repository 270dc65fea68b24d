#pragma once

#include "game/gui/game/powerups/RecolorPowerup.h"

namespace game {

/// Recolours a whole line at once, also beyond its holes.
class PowerupBreakLine : public RecolorPowerup {
    virtual bool inLine(Cell cell, Cell origin) const = 0;
    double spreadFrom(GridTile& tile) override;
};

class PowerupBreakRow final : public PowerupBreakLine {
    bool inLine(Cell cell, Cell origin) const override { return cell.y == origin.y; }
};

class PowerupBreakColumn final : public PowerupBreakLine {
    bool inLine(Cell cell, Cell origin) const override { return cell.x == origin.x; }
};

} // namespace game
