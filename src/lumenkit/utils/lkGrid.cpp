/*
 * Builds the cells row by row, which `getCell` relies on to find them, and announces the size once
 * all of them have their tiles.
 */
#include "lumenkit/utils/lkGrid.h"

namespace lumenkit {

void lkGrid::init(int columns, int rows, const Class& tileType) {
    empty();
    _columns = std::max(0, columns);
    _rows = std::max(0, rows);
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            _cells.emplace_back(create<lkCell>())->setup(column, row, tileType);
        }
    }
    shout(msg::onCellSetup, _columns, _rows);
}

lkCell* lkGrid::getCell(int column, int row) const {
    if (column < 0 || column >= _columns || row < 0) return nullptr;
    // With 4 columns, column 1 of row 2 is cell 2 * 4 + 1 = 9.
    const std::size_t index = static_cast<std::size_t>(row) * _columns + column;
    return index < _cells.size() ? _cells[index].get() : nullptr;
}

void lkGrid::swapCells(lkCell& first, lkCell& second) {
    // Kept aside because the next call overwrites the first cell's link.
    const Link<lkCreation> leaving = first.tile();
    first.changeTile(second.tile());
    second.changeTile(leaving);
}

void lkGrid::empty() {
    // The list is emptied first, so `getCell` finds nothing while the cells are being released.
    for (const auto& cell : std::exchange(_cells, {})) cell.release();
    _columns = _rows = 0;
}

} // namespace lumenkit
