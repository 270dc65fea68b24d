#include "game/gui/game/display/dragon/DragonGoalWidget.h"

#include "game/gui/Layout.h"
#include "game/gui/game/GameDisplay.h"
#include "game/gui/game/display/Footsteps.h"
#include "game/gui/game/display/dragon/DragonFireballExplosion.h"
#include "game/gui/game/display/dragon/GoalGemWidget.h"
#include "game/gui/game/display/dragon/GoalHealthBarWidget.h"
#include "game/gui/game/display/dragon/GoalImpWidget.h"

namespace game {
namespace {

constexpr double goalWidth = 128;
constexpr double gemHop = 32;

struct Look {
    const char* runSound;
    double impScale;
    /// How far the goblin stands right of the goal's middle.
    double impOffset;
    /// The gem's bottom centre.
    Point gemAt;
    /// Where fireballs burst.
    Point targetPoint;
};

/// A goblin holds its gem out in front; a shield goblin, drawn at half the scale, carries it on its back. A pattern
/// goal is carried by the same goblin as a health goal.
const Look& look(const LevelObjective& goal) {
    static constexpr Look regular{"ImpRegularRun_0", 0.25, -18, {64, 170}, {(goalWidth - 2 * 0.25) / 2 - 18 + 1, 210}};
    static constexpr Look shield{"ImpShieldRun_0", 0.125, 14, {64 - 8, 164}, {64, 192 - 14}};
    return goal.type == Globals::OBJECTIVE_SHIELD ? shield : regular;
}

} // namespace

void playWalkSound(lkObject& walker, const char* state, const LevelObjective& goal) {
    playFootsteps(walker, state, look(goal).runSound, 0.5);
}

void DragonGoalWidget::declare(Type<DragonGoalWidget>& type) { type.state("midScreen").group("sound_group"); }

double DragonGoalWidget::originToCenter() const { return goalWidth / 2; }

GoalWidget::Build DragonGoalWidget::build() const {
    return {.width = goalWidth,
            .originToCenter = originToCenter(),
            .walkSpeed = 1.5 * dungeonSpeed(),
            .exitSpeed = dungeonSpeed()};
}

void DragonGoalWidget::dress() {
    _imp = create<GoalImpWidget>().setup(info());
    _gem = create<GoalGemWidget>();
    _gem->setup(info());
    if (info().type != Globals::OBJECTIVE_HEALTH) return;
    _healthbar = create<GoalHealthBarWidget>();
    _healthbar->setup(info());
}

void DragonGoalWidget::onRefreshLayout() {
    const Look& places = look(info());
    const double impX = goalWidth / 2 + places.impOffset;
    _imp->setTransformScale(places.impScale);
    _imp->setTransformPosition(impX, frame().height());
    _gem->gpuTransform().setPosition(places.gemAt);
    if (!_healthbar) return;
    _healthbar->setTransformPosition(impX - widthOf(_healthbar) / 2,
                                     places.gemAt.y - _gem->frame().height() - heightOf(_healthbar) - 4);
}

void DragonGoalWidget::onWalkIn() {
    start("midScreen");
    // In the intro the parade patters for all of them.
    if (std::ssize(gameState().objectives) < gameState().totalObjectives) playWalkSound(*this, "midScreen", info());
}

void DragonGoalWidget::updateProgress(int points) {
    _pews = points;
    shout(msg::avatarShootAt, *this, points, info().tileType);
    _gem->getReadyForGrow(points);
    if (_healthbar) _healthbar->getReadyForGrow(points);
}

Point DragonGoalWidget::getFireBallGlobalTargetPosition() {
    return gpuTransform().localToGlobal(look(info()).targetPoint);
}

void DragonGoalWidget::fireballHit() {
    _gem->showNext();
    if (_healthbar) _healthbar->showNext();
    explode();
    _imp->takeDamage();

    const bool last = --_pews == 0;
    _gem->gpuTransform().clearTweens(prop::y);
    last&& info().completed ? collectGem() : bounceGem();
    if (last) endShowIn(0.2);
}

void DragonGoalWidget::explode() { create<DragonFireballExplosion>().setup(info().tileType, look(info()).targetPoint); }

void DragonGoalWidget::bounceGem() {
    const double rest = look(info()).gemAt.y;
    tween(_gem->gpuTransform(), 0.25).fromTo(prop::y, rest, rest - gemHop).repeat(1).yoyo();
}

void DragonGoalWidget::collectGem() {
    _gem->gpuTransform().clearTweens();
    tween(_gem->gpuTransform(), 0.25).by(prop::y, -gemHop).to(prop::alpha, 0).to(prop::scale, 1.4);
}

void DragonGoalWidget::onLeave() {
    // No fireball is thrown for a pattern, and the goblin should not drop for no reason.
    if (info().isPattern) explode();
    gpuTransform().toBack();
    tween(gpuTransform(), 0.3).by(prop::y, -10).ease(Ease::linear);
    _gem->poof();
    if (_healthbar) _healthbar->poof();
    _imp->becomeDead();
}

void DragonGoalWidget::onShieldReset() { _gem->updateProgress(); }

} // namespace game
