/*
 * Recolours the neighbours that hold a tile, all at the same moment.
 */
#include "game/gui/game/powerups/PowerupBreakPlus.h"

#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"

namespace game {

double PowerupBreakPlus::spreadFrom(GridTile& tile) {
    constexpr double baseMS = 150;
    const double stepMS = globals().BONUS_TEST ? 1 : 150;
    for (const Cell step : orthogonalSteps) {
        const Cell neighbour = cellOf(tile) + step;
        if (holdsTile(neighbour)) delayMS(baseMS + stepMS, &PowerupBreakPlus::recolor, neighbour, tile.tileType());
    }
    // One step after the recolouring: normally that comes at 300 ms and the search at 450.
    return baseMS + 2 * stepMS;
}

} // namespace game
