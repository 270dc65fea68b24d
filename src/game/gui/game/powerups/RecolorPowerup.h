#pragma once

#include "game/gui/game/powerups/IPowerup.h"

namespace game {

/// A powerup that spreads the colour of the tile it is fired on, and leaves the matching to the rules engine.
class RecolorPowerup : public IPowerup {
public:
    static void declare(Type<RecolorPowerup>& type);

protected:
    /// Recolours, now or later, and answers the milliseconds until the board may be searched.
    virtual double spreadFrom(GridTile& tile) = 0;
    void recolor(Cell cell, int tileType);
    /// False for a hole, and outside the board.
    static bool holdsTile(Cell cell);

private:
    void triggerPowerup(GridTile& tile);
    void end();
};

} // namespace game
