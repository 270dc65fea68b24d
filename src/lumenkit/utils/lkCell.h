#pragma once

#include "lumenkit/lkActor.h"

namespace lumenkit {

class lkCell;
class lkGrid;

namespace msg {
/// Columns, rows: every cell and tile of a grid now exists.
inline constexpr Message<int, int> onCellSetup{"onCellSetup"};
} // namespace msg

/// Implemented by a tile that wants to know where it lies.
class ITile {
public:
    virtual ~ITile() = default;

    /// Empty during the tile's `onCreate`.
    Link<lkCell> cell;

    virtual void onGridSetup(int /*columns*/, int /*rows*/) {}
    virtual void onCellChange() {}
};

/// One place in a grid, with the tile that lies there. Rows grow downward.
class lkCell final : public lkActor, public IListener {
public:
    static void declare(Type<lkCell>& type);

    void setup(int x, int y, const Class& tileType);
    /// The present tile lives on, without a cell.
    void changeTile(Link<lkCreation> tile);

    lkGrid* grid() const;
    int x() const { return _x; }
    int y() const { return _y; }
    /// Null when it has no tile of that class.
    template <class Tile = lkCreation>
    Tile* tile() const {
        return dynamic_cast<Tile*>(_tile.get());
    }

    // Null outside the grid.
    lkCell* neighbour(int columns, int rows) const;
    lkCell* up_left() const { return neighbour(-1, -1); }
    lkCell* up() const { return neighbour(0, -1); }
    lkCell* up_right() const { return neighbour(1, -1); }
    lkCell* left() const { return neighbour(-1, 0); }
    lkCell* right() const { return neighbour(1, 0); }
    lkCell* down_left() const { return neighbour(-1, 1); }
    lkCell* down() const { return neighbour(0, 1); }
    lkCell* down_right() const { return neighbour(1, 1); }

private:
    void hold(Link<lkCreation> tile);
    void onCellSetup(int columns, int rows);

    Link<lkCreation> _tile;
    int _x = 0;
    int _y = 0;
};

} // namespace lumenkit
