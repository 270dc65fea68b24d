#pragma once

#include "lumenkit/utils/lkCell.h"

namespace lumenkit {

/// Cells by column and row, each of which creates one tile.
class lkGrid final : public lkActor {
public:
    template <class Tile>
    void init(int columns, int rows) {
        init(columns, rows, Class::of<Tile>());
    }
    /// For a class named in data, see `lk::stype`.
    void init(int columns, int rows, const Class& tileType);

    int width() const { return _columns; }
    int height() const { return _rows; }
    /// Null outside the grid.
    lkCell* getCell(int column, int row) const;
    /// Row by row, from the top left.
    const std::vector<Link<lkCell>>& cells() const { return _cells; }

    /// Exchanges their tiles.
    static void swapCells(lkCell& first, lkCell& second);

private:
    void onRelease() override { empty(); }
    void empty();

    std::vector<Link<lkCell>> _cells;
    int _columns = 0;
    int _rows = 0;
};

} // namespace lumenkit
