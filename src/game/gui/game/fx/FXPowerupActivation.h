#pragma once

#include "game/gui/game/fx/FXPool.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

/// The spinning ball that flies to the tile on which a powerup goes off.
class FXPowerupActivation final : public FXEffect {
public:
    void play(const GridTile& tile, Point from, Point to);

private:
    void onCreate() override;

    Auto<lkGpuAnimatedSpriteNode> _effect{"_effect"};
};

} // namespace game
