/*
 * Plays a burst in the new colour over the cell, then recolours the tile and brings it to the
 * front.
 */
#include "game/gui/game/powerups/ForceTileType.h"

#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/scripts/BurstAt.h"

namespace game {

void ForceTileType::onRun(Cell cell, int tileType) {
    burstAt<FXChangeColor>(cell, tileType);
    GridTile& tile = tileAt(cell);
    tile.setTileType(tileType);
    tile.gpuTransform().toTop();
}

} // namespace game
