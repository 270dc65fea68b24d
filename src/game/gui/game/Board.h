#pragma once

#include "game/Game.h"
#include "game/models/IntGrid.h"

namespace game {

class GameGrid;

// The board on the play screen, as the rules see it: by plain cells and tile codes.

GameGrid& board();
GridTile& tileAt(Cell cell);
Cell cellOf(const GridTile& tile);
IntGrid tileCodes();
/// In the units of the board's layers.
Point cellCenter(Cell cell);

} // namespace game
