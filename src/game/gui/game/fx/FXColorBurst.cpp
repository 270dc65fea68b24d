/*
 * Plays one or more stacked sprites as a single pooled burst. Each layer holds an animation for
 * every tile colour, named by the colour's number, so the same effect can be replayed in another
 * colour.
 */
#include "game/gui/game/fx/FXColorBurst.h"

#include "game/gui/game/TileColors.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

void FXColorBurst::declare(Type<FXColorBurst>& type) { type.on(hook::onAnimationEnd, &FXColorBurst::onAnimationEnd); }

void FXColorBurst::addLayer(const Art& art) {
    lkGpuAnimatedSpriteNode& explosion = _layers.emplace_back(create<lkGpuAnimatedSpriteNode>());
    for (int color = 0; color < tileColorCount; ++color) {
        explosion.withAnimation(std::string(art.prefix) + colorWord(color), std::to_string(color), Globals::FX_FPS);
    }
    explosion.attach().setPivot(art.pivot.x, art.pivot.y);
    // Cancels the FX_SCALE that a holder such as FXAvatarBonus puts on the whole effect.
    explosion.setScale(1 / Globals::FX_SCALE);
}

void FXColorBurst::play(int tileType) {
    reset();
    for (const auto& explosion : _layers) explosion->play(std::to_string(tileType), false);
}

void FXColorBurst::onAnimationEnd() {
    // The other layers may still be running when the first one ends.
    for (const auto& explosion : _layers) explosion->stop();
    finish();
}

} // namespace game
