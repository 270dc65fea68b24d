#pragma once

#include "game/Game.h"
#include "game/models/LevelObjective.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

/// A customer who walks in, waits and fidgets, and leaves happy.
class GoalCustomerWidget final : public lkWidget {
public:
    static void declare(Type<GoalCustomerWidget>& type);

    GoalCustomerWidget& setup(const LevelObjective& goal);
    void startWalking() { start("moving"); }
    void stopWalking() { start("idle"); }
    /// The order has been tipped out.
    void startUndo() { start("undo", true); }
    void startComplete() { start("complete"); }

private:
    friend class SetupCustomerGoalWidget;

    void onRefreshLayout() override;
    void onAnimationEnd();
    void onAnimationLoop();
    void act(const char* animation, const char* sound, bool loop);

    void moving_onStart();
    void moving_onStop();
    double bob() { return gpuTransform().pivotY(); }
    void setBob(double height) { gpuTransform().setPivotY(height); }

    void idle_onStart() { restOn("still"); }
    void idle_onStop() { cancelDelays(&GoalCustomerWidget::fidget); }
    void restOn(std::string_view animation);
    void fidget() { _customer->play(lk::pick(_idles), false); }

    void undo_onStart() { act("messup", "Disappointed", false); }
    void complete_onStart() { act("happy", "Happy", false); }
    void remove_onStart() { act("exit", "Exit", true); }

    Auto<lkGpuAnimatedSpriteNode> _customer{"_customer"};
    std::vector<std::string> _idles;
    /// The kind of customer, which begins the names of their sounds.
    std::string _soundName;
    double _offsetY = 0;
};

/// Picks a customer in the goal's colour, and gives them their animations.
class SetupCustomerGoalWidget final : public IScript {
public:
    void onRun(GoalCustomerWidget& customer, const LevelObjective& goal);
};

} // namespace game
