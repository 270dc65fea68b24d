#pragma once

#include "game/gui/game/display/GoalCounter.h"

namespace lumenkit {
class lkGpuTextNode;
}

namespace game {

/// The basket, box or bag on the counter, with its goal's count or shape. It is placed by its bottom centre.
class GoalPackageWidget final : public GoalCounter {
private:
    friend class GetBasketType;

    void dress() override;
    void drawCount() override;

    Link<lkSceneNode> _box;
    Link<lkGpuTextNode> _progress;
};

} // namespace game
