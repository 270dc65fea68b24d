#pragma once

#include <array>

#include "drive/GameView.h"

namespace drive {

/// The board as a player pictures it: cheap to copy, with no knowledge of the tiles that will fall in.
class MentalBoard {
public:
    static constexpr int colors = 6;
    using PerColor = std::array<int, colors>;

    /// Throws when the board is too large to keep in mind.
    explicit MentalBoard(const Play& play);

    bool hasCell(Cell cell) const;
    void swap(Cell a, Cell b);
    /// Clears every run of three and lets the tiles fall. A cell in two runs counts twice. False if there was none.
    bool clearRuns(PerColor& damage);
    /// Counts the neighbours of that colour: a hint that a drag is getting somewhere before it has made a run.
    int pairs(int color) const;

    bool operator==(const MentalBoard&) const = default;

private:
    /// A bit for each cell, column after column from the top, with a spare bit between two columns.
    using Mask = __uint128_t;

    static int count(Mask mask);
    Mask bit(Cell cell) const { return Mask{1} << (cell.column * _stride + cell.row); }
    /// Lets each tile above a gap fall into it. False when all lie still.
    bool fall();

    std::array<Mask, colors> _tiles{};
    Mask _cells = 0;
    Mask _holes = 0;
    int _columns;
    int _stride;
};

} // namespace drive
