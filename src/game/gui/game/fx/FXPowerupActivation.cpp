/*
 * Flies a ball between two points in 0.3 seconds while it spins and then fades, and hands it back
 * to the pool at 0.85. The cake skin shows one fixed frame, while the dragon skin chooses a still
 * by tile colour at each play.
 */
#include "game/gui/game/fx/FXPowerupActivation.h"

#include "game/gui/game/GridTile.h"
#include "game/gui/game/TileColors.h"

namespace game {

void FXPowerupActivation::onCreate() {
    log("NEW!");
    if (isCakeSkin()) {
        const int frames = _effect->addAnimationUsingTexturesFromLibrary("fx_cloudburst_white", "fx").numFrames();
        // Clamped to the last frame: an animation of 2 frames stops at min(3, 1) = 1.
        _effect->gotoAndStop("fx", std::min(3, frames - 1)).attach().setPivot(69, 58);
        return;
    }
    for (int color = 0; color < tileColorCount; ++color) {
        _effect->withAnimation("fx_fireball_" + colorWord(color), std::to_string(color));
    }
    _effect->gotoAndStop("0").center().attach();
}

void FXPowerupActivation::play(const GridTile& tile, Point from, Point to) {
    reset();
    if (isDragonSkin()) _effect->gotoAndStop(std::to_string(tile.tileType()));

    lkGpuTransformNode& ball = gpuTransform();
    ball.setPosition(from);
    // reset() does not touch the rotation, which the previous flight left at 720.
    ball.setRotation(0);
    tween(ball, 0.3).to(prop::x, to.x).to(prop::y, to.y).through(prop::scale, {2.5, 1}).ease(Ease::quadInOut);
    tween(ball, 0.8).through(prop::rotation, {180, 360, 720}).ease(Ease::quadIn);
    tween(ball, 0.3).to(prop::alpha, 0).ease(Ease::quadIn).delay(0.4);
    log("Updating:", from.x, from.y, to.x, to.y);
    // Later than the longest tween, the spin of 0.8 seconds, so no tween is still moving the ball
    // when it is next handed out.
    delayS(0.85, &FXPowerupActivation::finish);
}

} // namespace game
