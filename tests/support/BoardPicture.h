#pragma once

#include <string>

#include "game/Globals.h"
#include "game/models/IntGrid.h"

namespace support {

/// A board drawn row by row: a digit is that colour, '#' a hole, 'x' a cleared cell, and '.' one of the colours 2 to
/// 5, laid so that no two neighbours are alike.
using BoardPicture = std::vector<std::string>;

inline game::IntGrid codesOf(const BoardPicture& picture) {
    game::IntGrid codes(static_cast<int>(picture.front().size()), static_cast<int>(picture.size()));
    for (const game::Cell cell : codes.cells()) {
        const char sign = picture[cell.y].at(cell.x);
        codes[cell] = sign == '#'   ? game::Globals::TILE_EMPTY
                      : sign == 'x' ? game::Globals::TILE_BROKEN
                      : sign == '.' ? 2 + (cell.x + 2 * cell.y) % 4
                                    : sign - '0';
    }
    return codes;
}

} // namespace support
