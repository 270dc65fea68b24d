/*
 * Runs the course that the recolouring powerups share: a trigger plays the flourish, spreadFrom()
 * does or schedules the recolouring, and end() asks for a search and releases the powerup.
 */
#include "game/gui/game/powerups/RecolorPowerup.h"

#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/powerups/ActivatePowerupTileEffect.h"
#include "game/gui/game/powerups/ForceTileType.h"
#include "game/models/GameState.h"

namespace game {

void RecolorPowerup::declare(Type<RecolorPowerup>& type) {
    type.listen(msg::triggerPowerup, &RecolorPowerup::triggerPowerup);
}

void RecolorPowerup::triggerPowerup(GridTile& tile) {
    run<ActivatePowerupTileEffect>(tile);
    // The wait must outlast the last delayed recolouring, or the search would still see old
    // colours.
    delayMS(spreadFrom(tile), &RecolorPowerup::end);
}

void RecolorPowerup::recolor(Cell cell, int tileType) { run<ForceTileType>(cell, tileType); }

bool RecolorPowerup::holdsTile(Cell cell) { return gameState().grid.contains(cell) && !tileAt(cell).isHole(); }

void RecolorPowerup::end() {
    shout(msg::endPowerupWithSearch);
    release();
}

} // namespace game
