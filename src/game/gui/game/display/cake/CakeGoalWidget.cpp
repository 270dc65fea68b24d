/*
 * Splits a goal over two layers, with the customer in one and the nozzle and package in the other,
 * and turns the parade's moves into their animations. Progress passes from the nozzle to the
 * package: each shot throws a pastry, and each landing makes the package show its next step.
 */
#include "game/gui/game/display/cake/CakeGoalWidget.h"

#include "game/gui/Layout.h"
#include "game/gui/game/TileColors.h"
#include "game/gui/game/display/Tumble.h"
#include "game/gui/game/display/cake/GoalCustomerWidget.h"
#include "game/gui/game/display/cake/GoalNozzleWidget.h"
#include "game/gui/game/display/cake/GoalPackageWidget.h"

namespace game {

GoalWidget::Build CakeGoalWidget::build() const {
    return {.width = 152,
            .originToCenter = 0,
            .walkSpeed = Globals::customerPixelsPSFast,
            .exitSpeed = Globals::customerPixelsPSSlow};
}

CakeGoalWidget& CakeGoalWidget::hangIn(const lkSceneNode& behindCounter, const lkSceneNode& spouts) {
    _backTransform->attach(behindCounter);
    gpuTransform().attach(spouts);
    return *this;
}

void CakeGoalWidget::setCenterX(double x) {
    GoalWidget::setCenterX(x);
    // The customer's transform hangs in another layer and doesn't inherit this widget's x, so it
    // has to be moved along.
    _backTransform->setX(x);
}

void CakeGoalWidget::dress() {
    _customer = create<GoalCustomerWidget>().setup(info());
    _customer->gpuTransform().attach(*_backTransform);
    _nozzle = create<GoalNozzleWidget>().setup(info());
    _box = create<GoalPackageWidget>();
    _box->setup(info());
}

void CakeGoalWidget::onRefreshLayout() {
    // The customer is placed by its top left corner, hence the half width; the package is placed
    // by its bottom centre and needs only the height.
    _customer->setTransformPosition(-widthOf(_customer) / 2, frame().height() - heightOf(_customer));
    _box->gpuTransform().setPosition(0, frame().height());
}

void CakeGoalWidget::onSlide() { _customer->startWalking(); }

void CakeGoalWidget::onStand() { _customer->stopWalking(); }

void CakeGoalWidget::onLeave() {
    // Someone who leaves passes behind the customers still waiting in the same layer.
    _backTransform->toBack();
    _nozzle->poof();
    _box->poof();
    _customer->startComplete();
}

void CakeGoalWidget::onShieldReset() {
    _customer->startUndo();
    _box->updateProgress();
}

void CakeGoalWidget::updateProgress(int points) {
    // The callbacks are only scheduled here, the first for 0.2 seconds later, so the package is
    // made ready below before anything lands.
    const double lastShot = _nozzle->playPew(
        points, [this] { shootPastry(); }, [this] { _box->showNext(); });
    _box->getReadyForGrow(points);
    // With three points the last shot comes at 0.36 seconds and lands at 0.54, so the show ends at
    // 0.66.
    endShowIn(lastShot + 0.3);
}

void CakeGoalWidget::shootPastry() {
    playEffect("cancelButton");
    auto& pastry = addPicture(*this, "tileIcon_" + colorWord(info().tileType)).smooth().center();
    // Brings the pastry to the height of the nozzle's icon: at 60 high against an icon of 30 the
    // scale is 0.5, and it grows there from 0.2.
    const double scale = _nozzle->iconHeight() / pastry.height();
    // Behind the nozzle and the package, so that it seems to come out of one and drop into the
    // other.
    pastry.toBack();
    pastry.setY(heightOf(_nozzle));
    const Point target{static_cast<double>(lk::irand(-12, 12)), frame().height() - 30};
    tumble(*this, pastry, target, 0.2).fromTo(prop::scale, 0.4 * scale, scale).onComplete([&pastry] {
        pastry.release();
    });
}

} // namespace game
