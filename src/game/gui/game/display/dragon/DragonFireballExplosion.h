#pragma once

#include "game/Game.h"
#include "lumenkit/lkActor.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

class GameDisplay;

/// The burst of a fireball. It drifts off with the cave floor, and releases itself.
class DragonFireballExplosion final : public lkActor {
public:
    static void declare(Type<DragonFireballExplosion>& type);

    void setup(int tileType, Point position);

private:
    void drift_onRender();
    void onAnimationEnd();

    Auto<lkGpuAnimatedSpriteNode> _explosion{"_explosion"};
    Link<GameDisplay> _display;
};

} // namespace game
