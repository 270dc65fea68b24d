/*
 * Works out the number a goal shows, adding the points held back to those truly missing, so that
 * the display trails the goal until the hits land.
 */
#include "game/gui/game/display/GoalCounter.h"

namespace game {

void GoalCounter::setup(const LevelObjective& goal) {
    _info = &goal;
    // Comes before the first drawing, as drawCount may use what dress creates.
    dress();
    updateProgress();
}

// With 2 points remaining and 3 held back the counter stands at 5, and three calls bring it to 4,
// 3 and 2.
void GoalCounter::showNext() {
    --_stillToShow;
    updateProgress();
}

void GoalCounter::updateProgress() {
    if (_info->amount > 0 && !_info->isPattern) drawCount();
}

std::string GoalCounter::countText() const {
    if (_info->type != Globals::OBJECTIVE_HEALTH) return std::to_string(pointsMissing());
    // Of 4 points with 3 missing this gives "1/4".
    return fmt::format("{}/{}", _info->amount - pointsMissing(), _info->amount);
}

void GoalCounter::pop() { tween(gpuTransform(), 0.2).fromTo(prop::scale, 1.2, 1).ease(Ease::linear); }

} // namespace game
