/*
 * Bridges plain cells and the tile objects of the published board. tileAt and tileCodes look the
 * board up by its global name, so they work only once a GameGrid has published itself.
 */
#include "game/gui/game/Board.h"

#include "game/core/Skin.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GridTile.h"
#include "lumenkit/utils/lkGrid.h"

namespace game {

GameGrid& board() { return lk::globals().get<GameGrid>("grid"); }

GridTile& tileAt(Cell cell) { return *board().grid().getCell(cell.x, cell.y)->tile<GridTile>(); }

Cell cellOf(const GridTile& tile) { return {tile.cell->x(), tile.cell->y()}; }

IntGrid tileCodes() {
    const lkGrid& grid = board().grid();
    IntGrid codes(grid.width(), grid.height());
    for (const Link<lkCell>& cell : grid.cells()) codes[{cell->x(), cell->y()}] = cell->tile<GridTile>()->tileType();
    return codes;
}

// Cell (2, 0) has its centre 2.5 spacings across and half a spacing down.
Point cellCenter(Cell cell) {
    return {(cell.x + 0.5) * Skin::GAME_TILE_SPACING, (cell.y + 0.5) * Skin::GAME_TILE_SPACING};
}

} // namespace game
