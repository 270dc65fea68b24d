#pragma once

#include "game/gui/game/display/GoalCounter.h"

namespace lumenkit {
class lkGpuTextNode;
}

namespace game {

/// The gem with a goal's count or shape on it. It is placed by its bottom centre.
class GoalGemWidget final : public GoalCounter {
private:
    friend class GetBasketType;

    void dress() override;
    void drawCount() override;

    Link<lkSceneNode> _icon;
    Link<lkSceneNode> _shieldIcon;
    Link<lkGpuTextNode> _progress;
};

} // namespace game
