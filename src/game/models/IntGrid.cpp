/*
 * Builds grids from rows and lists their cells. `fromRows` takes its width from the first row: a
 * shorter row makes `at` throw, and a longer one loses its surplus.
 */
#include "game/models/IntGrid.h"

namespace game {

IntGrid IntGrid::fromRows(const std::vector<std::vector<int>>& rows) {
    if (rows.empty()) return {};
    IntGrid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (const Cell cell : grid.cells()) {
        grid[cell] = rows[static_cast<std::size_t>(cell.y)].at(static_cast<std::size_t>(cell.x));
    }
    return grid;
}

std::vector<Cell> IntGrid::cells() const {
    std::vector<Cell> cells;
    cells.reserve(_values.size());
    for (int x = 0; x < _cols; ++x) {
        // A 2 x 2 grid gives (0,1), (0,0), (1,1), (1,0).
        for (int y = _rows - 1; y >= 0; --y) cells.push_back({x, y});
    }
    return cells;
}

} // namespace game
