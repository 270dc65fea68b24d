#pragma once

#include "game/gui/game/display/GoalWidget.h"

namespace game {

class GoalCustomerWidget;
class GoalNozzleWidget;
class GoalPackageWidget;

/// A customer, the package to be filled, and the spout that fills it. All are centred on its origin.
class CakeGoalWidget final : public GoalWidget {
public:
    /// The counter runs between the customer and the rest, so they hang in two layers.
    CakeGoalWidget& hangIn(const lkSceneNode& behindCounter, const lkSceneNode& spouts);

    void setCenterX(double x) override;
    void updateProgress(int points) override;

private:
    Build build() const override;
    void dress() override;
    void onRefreshLayout() override;
    void onWalkIn() override { onSlide(); }
    void onSlide() override;
    void onStand() override;
    void onLeave() override;
    void onShieldReset() override;
    void shootPastry();

    Auto<lkGpuTransformNode> _backTransform{"_backTransform"};
    Link<GoalCustomerWidget> _customer;
    Link<GoalNozzleWidget> _nozzle;
    Link<GoalPackageWidget> _box;
};

} // namespace game
