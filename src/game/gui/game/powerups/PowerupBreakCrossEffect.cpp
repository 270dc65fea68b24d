/*
 * Lays four beams, a quarter turn apart, over the cell of the tile that created it, and releases
 * itself after an animation ends. The creator must be a GridTile.
 */
#include "game/gui/game/powerups/PowerupBreakCrossEffect.h"

#include "game/core/Skin.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GridTile.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

void PowerupBreakCrossEffect::declare(Type<PowerupBreakCrossEffect>& type) {
    type.on(hook::onAnimationEnd, &PowerupBreakCrossEffect::onAnimationEnd);
}

void PowerupBreakCrossEffect::onCreate() {
    const Point center = cellCenter(cellOf(*creatorAs<GridTile>()));
    gpuTransform().attach(board().fxft()).setPosition(center);
    for (const double degrees : {0, 90, 180, 270}) {
        auto& beam =
            create<lkGpuAnimatedSpriteNode>().withAnimation("fx_linethru", "fx", 12).play("fx", false).attach();
        // The pivot lies on the beam's middle line, so that the turned beams all run through the
        // centre.
        beam.setPivotY(beam.height() / 2);
        beam.setRotation(degrees);
    }
}

} // namespace game
