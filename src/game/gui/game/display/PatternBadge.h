#pragma once

#include "game/Game.h"
#include "game/models/IntGrid.h"
#include "lumenkit/lkWidget.h"

namespace game {

/// The shape that a pattern goal asks for, in small outlined squares.
class PatternBadge final : public lkWidget {
public:
    /// The shape is as large as fits the room.
    PatternBadge& setup(const IntGrid& pattern, Size room);
};

} // namespace game
