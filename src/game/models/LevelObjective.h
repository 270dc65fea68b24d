#pragma once

#include <string>

#include "game/models/IntGrid.h"

namespace game {

/// One goal of a level.
struct LevelObjective {
    /// An id of the objective types document: "health", "shield" or a pattern.
    std::string type;
    int tileType = -1;
    /// The damage needed; pattern goals need none.
    int amount = 0;
    /// Not used by the rules.
    double score = 0;
    bool isPattern = false;
    /// 1 where the match must have a tile. For "row" and "column", a line as long as the board's shorter side.
    IntGrid pattern;
    bool completed = false;
    /// Damage taken, up to `amount`.
    int progress = 0;
    bool mystery = false;

    int remaining() const { return amount - progress; }
};

} // namespace game
