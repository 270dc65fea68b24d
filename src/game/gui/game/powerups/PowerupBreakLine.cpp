/*
 * Scans the whole grid and recolours the line at once, leaving out the tile itself, then asks for
 * a 500 ms wait.
 */
#include "game/gui/game/powerups/PowerupBreakLine.h"

#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/models/GameState.h"

namespace game {

double PowerupBreakLine::spreadFrom(GridTile& tile) {
    const Cell origin = cellOf(tile);
    for (const Cell cell : gameState().grid.cells()) {
        if (cell != origin && inLine(cell, origin)) recolor(cell, tile.tileType());
    }
    return 500;
}

} // namespace game
