/*
 * Moves one goal along the parade by tweening the x of its centre, and tells its creator when it
 * has walked in or when its progress show is over. During a walk-in the isonscreen state watches
 * for the goal to pass the scene's right edge, and then newGoalOnScreen is shouted. Looks, sizes
 * and speeds come from the subclass through virtual methods. Call setup before anything else, as
 * it fills the goal and the hit area that later calls dereference.
 */
#include "game/gui/game/display/GoalWidget.h"

#include "game/User.h"
#include "game/gui/Layout.h"
#include "lumenkit/render/lkScene.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {
namespace {

// The setter is virtual, so a tween of this property also moves whatever a subclass adds to it.
constexpr auto& place = prop::of<&GoalWidget::centerX, &GoalWidget::setCenterX>;

} // namespace

void GoalWidget::declare(Type<GoalWidget>& type) {
    type.state("isonscreen").group("onscreen_group").onUpdate(&GoalWidget::isonscreen_onUpdate);
    type.listen(msg::resetShieldGoal, &GoalWidget::resetShieldGoal);
    type.listen(msg::activateGoalPowerupMode, &GoalWidget::acceptTaps);
    type.listen(msg::deactivateGoalPowerupMode, &GoalWidget::refuseTaps);
    type.listen(msg::deactivateUnusedPowerup, &GoalWidget::refuseTaps);
    type.action("objectiveClicked", &GoalWidget::objectiveClicked);
}

void GoalWidget::setup(GameState::Goal goal) {
    _info = std::move(goal);
    frame().setWidth(build().width);
    _hitbox = addHitArea(*this, frame().size());
    // With a width of 152 and the centre on the origin this gives -76, so the area reaches equally
    // far to both sides.
    _hitbox->setX(build().originToCenter - build().width / 2);
    _objectiveClicked->setup(*_hitbox);
    refuseTaps();
    dress();
    refreshLayout();
}

lkTween<lkObject> GoalWidget::moveTo(double here, double speed) {
    // An earlier move that is still running would pull at the same property.
    clearTweens(place);
    // Speed is kept constant and the time follows from it: 300 units at 150 a second take 2
    // seconds, in either direction.
    return tweenTo(std::abs(centerX() - here) / speed, {place, here}).ease(Ease::linear);
}

void GoalWidget::walkHere(double here) {
    moveTo(here, build().walkSpeed).onComplete(&GoalWidget::arrive);
    start("isonscreen");
    onWalkIn();
}

void GoalWidget::arrive() {
    // A walk can end before the state has noticed the goal, so it is announced here at the latest.
    // As enterScreen stops the state, one walk doesn't announce it twice.
    if (isStarted("isonscreen")) enterScreen();
    onStand();
    tellCreator(hook::onWalkComplete);
}

void GoalWidget::slideToHere(double here) {
    moveTo(here, build().walkSpeed).onComplete(&GoalWidget::onStand);
    onSlide();
}

void GoalWidget::walkOffscreenHere(double here) {
    // Nobody should waste a charge on it, nor should it take the taps of the goals that it passes.
    _hitbox->detach();
    // The release waits a frame, so that the widget doesn't go while its own tween is still
    // calling back.
    moveTo(here, build().exitSpeed).onComplete([this] { delayF(1, [this] { release(); }); });
    onLeave();
}

void GoalWidget::endShowIn(double seconds) {
    delayS(seconds, [this] { tellCreator(hook::onPewComplete); });
}

void GoalWidget::isonscreen_onUpdate() {
    if (gpuTransform().localToGlobal({}).x < lk::scene().width()) enterScreen();
}

void GoalWidget::enterScreen() {
    stop("isonscreen");
    shout(msg::newGoalOnScreen);
}

void GoalWidget::resetShieldGoal(LevelObjective& goal) {
    // Compares addresses, not contents: the message reaches each listening goal, and two goals may
    // ask for the same thing.
    if (&goal == _info.get()) onShieldReset();
}

void GoalWidget::objectiveClicked() { user().triggerActivatedObjectivePowerup(*_info); }

} // namespace game
