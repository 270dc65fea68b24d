#pragma once

#include "game/Game.h"
#include "game/models/LevelObjective.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

/// The spout above a customer, which squeezes out the pastries. It hangs from its origin.
class GoalNozzleWidget final : public lkWidget {
public:
    GoalNozzleWidget& setup(const LevelObjective& goal);
    /// Calls `shoot` for each pastry, and `landed` as it drops into the package. Answers the time of the last shot.
    double playPew(int amount, const std::function<void()>& shoot, const std::function<void()>& landed);
    void poof() { gpuTransform().detach(); }
    double iconHeight() const { return _icon->height(); }

private:
    Auto<lkGpuAnimatedSpriteNode> _nozzle{"_nozzle"};
    Auto<lkGpuSpriteNode> _gear{"_gear"};
    Auto<lkGpuSpriteNode> _icon{"_icon"};
};

} // namespace game
