#pragma once

#include "game/Game.h"
#include "lumenkit/render/nodes/lkSceneNode.h"

namespace game {

/// Throws a node in a straight line, from any angle and spinning by half a turn to a whole one, either way.
inline lkTween<lkSceneNode> tumble(lkObject& owner, lkSceneNode& node, Point target, double seconds) {
    const int angle = lk::irand(0, 360);
    const int direction = lk::coinflip() ? 1 : -1;
    return owner.tween(node, seconds)
        .to(prop::x, target.x)
        .to(prop::y, target.y)
        .fromTo(prop::rotation, angle, angle + direction * lk::irand(180, 360))
        .ease(Ease::linear);
}

} // namespace game
