/*
 * Holds one count, which setLeft changes together with its label, and the nodes of the tab that
 * shows it. Messages drive the changes, and others can only read the result.
 */
#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

/// The tab that counts the goals which have not walked in yet.
class GoalsRemaining final : public lkWidget, public IListener {
public:
    static void declare(Type<GoalsRemaining>& type);

    int left() const { return _amount; }

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void setLeft(int amount);
    void newGoalOnScreen();
    void victoryAchieved();

    Auto<lkGpuTransformNode> _remainingTransform{"_remainingTransform"};
    Auto<lkGpuSpriteNode> _remainingBack{"_remainingBack"};
    Auto<lkGpuTextNode> _remaining{"_remaining"};
    // Stays zero until onCreate has read the level's objectives.
    int _amount = 0;
};

} // namespace game
