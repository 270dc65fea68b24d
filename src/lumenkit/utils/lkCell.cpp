/*
 * Keeps a cell and its tile pointing at each other: `setup` creates the first tile, `changeTile`
 * replaces it, and both set the two links through `hold`.
 */
#include "lumenkit/utils/lkCell.h"

#include "lumenkit/utils/lkGrid.h"

namespace lumenkit {

void lkCell::declare(Type<lkCell>& type) { type.listen(msg::onCellSetup, &lkCell::onCellSetup); }

void lkCell::setup(int x, int y, const Class& tileType) {
    _x = x;
    _y = y;
    hold(create(tileType));
    // The tile's transform hangs from the actor that created the grid, not from the cell, so
    // swapping tiles does not change its parent.
    auto* board = grid() ? grid()->creatorAs<lkActor>() : nullptr;
    if (auto* actor = tile<lkActor>(); actor && board) actor->transform().attach(board->transform());
}

void lkCell::changeTile(Link<lkCreation> next) {
    // Halfway through a swap, the present tile already lies in the other cell.
    if (auto* present = tile<ITile>(); present && present->cell == this) present->cell = nullptr;
    hold(next);
    // Told after `hold`, so the tile already sees its new cell.
    if (auto* arrived = tile<ITile>()) arrived->onCellChange();
}

void lkCell::hold(Link<lkCreation> next) {
    _tile = next;
    if (auto* held = tile<ITile>()) held->cell = *this;
}

lkGrid* lkCell::grid() const { return creatorAs<lkGrid>(); }

lkCell* lkCell::neighbour(int columns, int rows) const {
    const lkGrid* owner = grid();
    return owner ? owner->getCell(_x + columns, _y + rows) : nullptr;
}

void lkCell::onCellSetup(int columns, int rows) {
    if (auto* held = tile<ITile>()) held->onGridSetup(columns, rows);
}

} // namespace lumenkit
