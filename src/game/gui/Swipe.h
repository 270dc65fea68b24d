#pragma once

#include "game/Game.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkSwipeAction.h"

namespace game {

/// The owner's action of that name, performed by a swipe that starts anywhere in line with its bounds.
inline lkSwipeAction& addStageSwipe(lkObject& owner, std::string_view direction, std::string_view action) {
    lkSwipeAction& swipe = owner.create<lkSwipeAction>();
    swipe.setup(lk::stage(), direction)->setupCallback(action);
    swipe.strictBounds = false;
    return swipe;
}

} // namespace game
