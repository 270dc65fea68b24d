#pragma once

#include "game/Game.h"
#include "game/models/LevelObjective.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

/// A goblin that runs, flinches and dies. It stands on its origin.
class GoalImpWidget final : public lkWidget {
public:
    static void declare(Type<GoalImpWidget>& type);

    GoalImpWidget& setup(const LevelObjective& goal);
    void takeDamage();
    void becomeDead();

private:
    friend class SetupImpGoalWidget;

    void onRefreshLayout() override;
    void running_onStart() { _imp->play("run"); }
    void hit_onStart() { _imp->play("hit", false); }
    void die_onStart() { _imp->play("die", false); }
    void onAnimationEnd();
    void afterAnimation();

    Auto<lkGpuAnimatedSpriteNode> _imp{"_imp"};
    Auto<lkGpuSpriteNode> _impShadow{"_impShadow"};
};

/// Gives a goblin its animations and the colour of its goal.
class SetupImpGoalWidget final : public IScript {
public:
    void onRun(GoalImpWidget& imp, const LevelObjective& goal);
};

} // namespace game
