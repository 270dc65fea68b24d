/*
 * Puts a nozzle, a gear and an icon together, and plays a burst of shots as one timeline. The
 * caller passes in what happens at each shot and landing, and gets back the time of the last shot
 * to plan what follows.
 */
#include "game/gui/game/display/cake/GoalNozzleWidget.h"

#include "game/core/Data.h"

namespace game {
namespace {

// In seconds.
constexpr double squeeze = 0.2;
constexpr double squirtInterval = 0.08;
// Longer than the interval, so shots overlap: the second leaves at 0.28 seconds, before the first
// lands at 0.38.
constexpr double squirtSeconds = 0.18;

} // namespace

GoalNozzleWidget& GoalNozzleWidget::setup(const LevelObjective& goal) {
    frame().setSize(34, 60);
    _nozzle->withAnimation("nozzleGood", "good").gotoAndStop("good").attach().setPivot(17.5, 10);
    _gear->usingTextureFromLibrary("gearMedium").attach().setPivot(15.5, 16.5);
    _gear->setY(16);
    _icon->usingTextureFromLibrary(data().tileTextures(goal.tileType).child("goal_icon").text());
    _icon->attach().setPivot(23, 20);
    return *this;
}

double GoalNozzleWidget::playPew(int amount, const std::function<void()>& shoot, const std::function<void()>& landed) {
    // Three shots leave at 0.2, 0.28 and 0.36 seconds, after the nozzle has narrowed.
    const double lastShot = squeeze + squirtInterval * (amount - 1);
    lkTimeline steps = timeline();
    steps.at(0, _nozzle, squeeze).to(prop::scaleX, 0.5).to(prop::scaleY, 1.25).ease(Ease::cubicInOut);
    for (int shot = 0; shot < amount; ++shot) {
        const double time = squeeze + squirtInterval * shot;
        steps.call(time, shoot).call(time + squirtSeconds, landed);
    }
    // The nozzle relaxes as the last shot leaves, and ends together with the gear's turn, at 0.56
    // seconds for three.
    steps.at(lastShot, _nozzle, squeeze).to(prop::scale, 1).ease(Ease::cubicInOut);
    tween(_gear, lastShot + squeeze).by(prop::rotation, 360).ease(Ease::cubicInOut);
    return lastShot;
}

} // namespace game
