/*
 * Plays a pooled flourish on the screen's effects layer and sets off the tile's own explosion. The
 * current screen must be a GameScreen, or the cast throws.
 */
#include "game/gui/game/powerups/ActivatePowerupTileEffect.h"

#include "game/gui/game/GameMoves.h"
#include "game/gui/game/GameScreen.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/fx/FXPool.h"
#include "game/gui/game/fx/FXPowerupActivation.h"

namespace game {

void ActivatePowerupTileEffect::onRun(GridTile& tile) {
    auto& screen = dynamic_cast<GameScreen&>(*lk::flow().currentScreen());
    const lkSceneNode& layer = screen.fxt();
    auto& flourish = fx().getEffect<FXPowerupActivation>();
    flourish.attach(layer);
    // Both ends are turned into the layer's coordinates, because the flourish is attached there.
    flourish.play(tile, layer.globalToLocal(screen.moves().getMidPoint()), layer.globalToLocal(tile.getMidPoint()));
    tile.powerupExplode(0.3, 0.1);
}

} // namespace game
