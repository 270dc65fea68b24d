/*
 * Dresses a goblin and its shadow for a goal, then moves it between running, hit, die and corpse.
 * The states share one group, and their start handlers play the matching animation. When a hit
 * ends the goblin runs again, and when a death ends it stays a corpse; either change waits one
 * frame.
 */
#include "game/gui/game/display/dragon/GoalImpWidget.h"

#include "game/core/Data.h"
#include "game/gui/game/TileColors.h"

namespace game {
namespace {

constexpr std::array<std::uint32_t, tileColorCount> tints{0xED262B, 0x724C9E, 0xC86C29, 0x009344, 0x3D6BB3, 0xF2CD55};
constexpr double framesPerSecond = 12;

} // namespace

void SetupImpGoalWidget::onRun(GoalImpWidget& imp, const LevelObjective& goal) {
    const auto sets = data().getObjectiveType(goal.type).child("dragon").children("texture");
    // A goal type that lists no dragon textures falls back to the regular goblin.
    const std::string set = sets.empty() ? "impRegular" : lk::pick(sets).text();
    for (const char* animation : {"run", "die", "hit"}) {
        imp._imp->withAnimation(set + "_" + animation, animation, framesPerSecond);
    }
    // at() throws for a tile type outside the table, and a negative one becomes a huge index
    // through the cast and throws too.
    imp._imp->smooth().image().setColor(tints.at(static_cast<std::size_t>(goal.tileType)));
    imp._impShadow->usingTextureFromLibrary("impShadow_" + colorWord(goal.tileType));
}

void GoalImpWidget::declare(Type<GoalImpWidget>& type) {
    type.state("running").group("behavior_group").onStart(&GoalImpWidget::running_onStart);
    type.state("hit").group("behavior_group").onStart(&GoalImpWidget::hit_onStart);
    type.state("die").group("behavior_group").onStart(&GoalImpWidget::die_onStart);
    type.state("corpse").group("behavior_group");
    type.on(hook::onAnimationEnd, &GoalImpWidget::onAnimationEnd);
}

GoalImpWidget& GoalImpWidget::setup(const LevelObjective& goal) {
    // The animations must be there before "running" starts, because its start handler plays "run"
    // at once.
    run<SetupImpGoalWidget>(*this, goal);
    _impShadow->attach();
    _imp->attach().setScale(1.1);
    start("running");
    return *this;
}

void GoalImpWidget::onRefreshLayout() {
    const auto [width, height] = _imp->size();
    // Puts the feet on the origin: a sprite of 100 by 120 goes to (-50, -120).
    _imp->setPosition(-width / 2, -height);
    _impShadow->setWidth(width);
    // Copies the horizontal scale that the new width gave, so the shadow keeps its proportions. It
    // must follow setWidth.
    _impShadow->setScaleY(_impShadow->scaleX());
    _impShadow->setPosition(_imp->x() - 0.2 * width, -0.6 * _impShadow->height());
}

void GoalImpWidget::takeDamage() {
    // A change still pending from an earlier animation would cut the new hit short.
    cancelDelays(&GoalImpWidget::afterAnimation);
    start("hit", true);
}

void GoalImpWidget::becomeDead() {
    cancelDelays(&GoalImpWidget::afterAnimation);
    _impShadow->detach();
    start("die");
}

/// The sprite would stop an animation that was started in this hook.
void GoalImpWidget::onAnimationEnd() { delayF(1, &GoalImpWidget::afterAnimation); }

void GoalImpWidget::afterAnimation() { start(isStarted("hit") ? "running" : "corpse"); }

} // namespace game
