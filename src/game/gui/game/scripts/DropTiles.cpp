/*
 * Settles the board on a copy of its codes first, then applies the resulting falls to the tiles
 * and answers how many seconds they take.
 */
#include "game/gui/game/scripts/DropTiles.h"

#include <algorithm>

#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/GridTileScript.h"

namespace game {

std::vector<DropTiles::Fall> DropTiles::settle(IntGrid& codes) {
    const auto holdsTile = [&](Cell cell) {
        return codes[cell] != Globals::TILE_BROKEN && codes[cell] != Globals::TILE_EMPTY;
    };

    std::vector<Fall> falls;
    for (int x = 0; x < codes.cols(); ++x) {
        int refillRow = 0;
        for (Cell cell{x, codes.rows() - 1}; cell.y >= 0; --cell.y) {
            if (codes[cell] != Globals::TILE_BROKEN) continue;
            Cell source = cell;
            while (source.y >= 0 && !holdsTile(source)) --source.y;
            // The swap moves the broken code up, where the same walk meets it again. A column of
            // one tile above two broken cells gives falls to row 2 from 0, to row 1 from -1 and to
            // row 0 from -2.
            if (source.y >= 0) std::swap(codes[cell], codes[source]);
            falls.push_back({cell, source.y >= 0 ? source.y : --refillRow});
        }
    }
    return falls;
}

double DropTiles::onRun(bool animate, bool feverTime) {
    const double secondsPerRow = feverTime ? 0.1 : 0.2;
    IntGrid codes = tileCodes();
    int rowsToWait = 0;
    for (const Fall& fall : settle(codes)) {
        GridTile& tile = tileAt(fall.to);
        if (fall.isRefill()) {
            // A refill has no code to copy, so its colour is picked now.
            tile.call<GridTileScript>().pickColor(tile);
        } else {
            tile.setTileType(codes[fall.to]);
        }
        if (animate) tile.fallFrom(fall.fromRow, secondsPerRow);
        // A fall of one row is timed as two.
        rowsToWait = std::max({rowsToWait, 2, fall.to.y - std::min(fall.fromRow, 0)});
    }
    // Falls within the board are counted from the top row: one from row 3 to row 5 waits five
    // rows, or 1 second at 0.2 each.
    return animate ? rowsToWait * secondsPerRow : 0;
}

} // namespace game
