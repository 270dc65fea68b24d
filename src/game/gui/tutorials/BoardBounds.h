#pragma once

#include "game/Game.h"
#include "game/models/IntGrid.h"

namespace game {

// Where the board and its cells are, in the units of a widget that lies over them.
Rect boardBoundsIn(lkWidget& widget);
Rect tileBoundsIn(lkWidget& widget, Cell cell);

} // namespace game
