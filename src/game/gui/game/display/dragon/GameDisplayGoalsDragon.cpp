/*
 * Fills the goal parade with goblin widgets, and at the intro plays one random voice clip after
 * half a second.
 */
#include "game/gui/game/display/dragon/GameDisplayGoalsDragon.h"

#include "game/gui/game/display/dragon/DragonGoalWidget.h"

namespace game {

void GameDisplayGoalsDragon::onCreate() {
    setupParade(320, 100);
    lineUpNewObjectives();
}

GoalWidget& GameDisplayGoalsDragon::createGoal() {
    auto& goal = create<DragonGoalWidget>();
    goal.setTransformY(lk::irand(2, 10));
    // Behind the goal before it, whose count must stay readable.
    goal.gpuTransform().toBack();
    return goal;
}

void GameDisplayGoalsDragon::onIntro() {
    delayMS(500, [] { playEffect(fmt::format("implol0{}", lk::irand(1, 7))); });
    // The first goal picks the patter for the whole parade, so there must be a goal by now.
    playWalkSound(*this, "intro", objectives().at(0)->info());
}

} // namespace game
