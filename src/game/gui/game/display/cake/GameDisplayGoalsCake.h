#pragma once

#include "game/gui/game/display/GoalParade.h"

namespace game {

/// The shop's counter, with the customers behind it and the spouts on their track above.
class GameDisplayGoalsCake final : public GoalParade {
private:
    void onCreate() override;
    void addCounter();
    GoalWidget& createGoal() override;
    void onIntro() override;

    Auto<lkGpuTransformNode> _goalBehindCounterTransform{"_goalBehindCounterTransform"};
    Auto<lkGpuTransformNode> _goalSpoutsTransform{"_goalSpoutsTransform"};
};

} // namespace game
