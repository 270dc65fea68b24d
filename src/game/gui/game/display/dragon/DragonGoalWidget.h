#pragma once

#include "game/gui/game/display/GoalWidget.h"

namespace game {

class GoalCounter;
class GoalImpWidget;

/// The patter of a goal's goblin, for as long as the walker's state runs.
void playWalkSound(lkObject& walker, const char* state, const LevelObjective& goal);

/// A goblin with the gem that it stole.
class DragonGoalWidget final : public GoalWidget {
public:
    static void declare(Type<DragonGoalWidget>& type);

    /// Calls on the dragon for one fireball a point.
    void updateProgress(int points) override;
    Point getFireBallGlobalTargetPosition();
    void fireballHit();

private:
    Build build() const override;
    double originToCenter() const override;
    void dress() override;
    void onRefreshLayout() override;
    void onWalkIn() override;
    void onStand() override { stop("midScreen"); }
    void onLeave() override;
    void onShieldReset() override;

    void explode();
    void bounceGem();
    void collectGem();

    Link<GoalImpWidget> _imp;
    Link<GoalCounter> _gem;
    /// Only health goals have one.
    Link<GoalCounter> _healthbar;
    /// The fireballs that are still to arrive.
    int _pews = 0;
};

} // namespace game
