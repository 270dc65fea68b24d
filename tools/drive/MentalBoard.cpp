/*
 * Models the board as 128-bit masks, one per colour, so that a copy is cheap and a few shifts
 * handle the whole board at once. The constructor fills the masks from the game's codes, and swap
 * and clearRuns then change them without asking the game again. Clearing alternates with falling
 * until the tiles lie still, and emptied cells stay empty.
 */
#include "drive/MentalBoard.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace drive {

MentalBoard::MentalBoard(const Play& play)
    : _columns(static_cast<int>(play.board.at(0).size())), _stride(static_cast<int>(play.board.size()) + 1) {
    // With 7 columns of 9 rows the stride is 10, so the cell in column 2, row 3 is bit 23.
    if (_columns * _stride > 128) throw std::runtime_error("the board is too large to plan a drag on");
    for (int column = 0; column < _columns; ++column) {
        for (int row = 0; row < _stride - 1; ++row) {
            const int code = play.code({column, row});
            (code < colors ? _tiles.at(code) : _holes) |= bit({column, row});
        }
    }
    // Taken once, before anything is cleared, so a cell emptied later still counts as a cell,
    // while a hole never does.
    for (const Mask tiles : _tiles) _cells |= tiles;
}

int MentalBoard::count(Mask mask) {
    return std::popcount(static_cast<std::uint64_t>(mask)) + std::popcount(static_cast<std::uint64_t>(mask >> 64));
}

bool MentalBoard::hasCell(Cell cell) const {
    return cell.column >= 0 && cell.column < _columns && cell.row >= 0 && cell.row < _stride && (_cells & bit(cell));
}

void MentalBoard::swap(Cell a, Cell b) {
    const Mask both = bit(a) | bit(b);
    for (Mask& tiles : _tiles) {
        if (tiles & both && (tiles & both) != both) tiles ^= both;
    }
}

bool MentalBoard::clearRuns(PerColor& damage) {
    const auto runs = [](Mask tiles, int step) {
        // A middle has its own colour on both sides: tiles at bits 3, 4 and 5 leave bit 4, which
        // then spreads back to all three. The spare bit keeps a run from crossing into the next
        // column.
        const Mask middles = tiles & tiles << step & tiles >> step;
        return middles | middles << step | middles >> step;
    };
    bool cleared = false;
    for (int color = 0; color < colors; ++color) {
        const Mask upright = runs(_tiles[color], 1);
        const Mask flat = runs(_tiles[color], _stride);
        if (!upright && !flat) continue;
        damage[color] += count(upright) + count(flat);
        _tiles[color] &= ~(upright | flat);
        cleared = true;
    }
    while (cleared && fall()) continue;
    return cleared;
}

bool MentalBoard::fall() {
    Mask filled = 0;
    for (const Mask tiles : _tiles) filled |= tiles;

    bool fell = false;
    // Looks upwards from every gap at once, and further only through holes.
    Mask above = (_cells & ~filled) >> 1;
    // A gap at row 5 under a hole at row 4 takes the tile of row 3 at distance 2.
    for (int distance = 1; above; ++distance, above = (above & _holes) >> 1) {
        const Mask falling = above & filled;
        for (Mask& tiles : _tiles) tiles = (tiles & ~falling) | (tiles & falling) << distance;
        fell = fell || falling;
    }
    return fell;
}

int MentalBoard::pairs(int color) const {
    const Mask tiles = _tiles[color];
    return count(tiles & tiles >> 1) + count(tiles & tiles >> _stride);
}

} // namespace drive
