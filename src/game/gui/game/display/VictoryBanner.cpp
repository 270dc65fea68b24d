/*
 * Fades in the picture of a won level after a delay. If setupFever has made a bonus banner, the
 * first firstFever message pops that up over the board's centre, and shakeVictoryBanner later
 * jolts it and fades it out. Without setupFever both messages do nothing.
 */
#include "game/gui/game/display/VictoryBanner.h"

#include <numbers>

#include "game/gui/Layout.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GameGrid.h"

namespace game {
namespace {

/// In the shop the last customer gets time to leave.
double showDelay() { return isCakeSkin() ? 2 : 0.4; }

} // namespace

void VictoryBonusBanner::onCreate() {
    if (isCakeSkin()) addPicture(*this, "gameOverlay_ribbon");
    frame().setSize(
        addPicture(*this, isCakeSkin() ? "gameOverlay_ribbonLeftoverBonus" : "gameOverlay_pyroMania").size());
    // Scaling and turning then happen about the middle of the wording, which alone sets the frame,
    // whatever the size of the ribbon behind it.
    gpuTransform().setPivot(frame().center().x, frame().center().y);
}

void VictoryBanner::declare(Type<VictoryBanner>& type) {
    type.listen(msg::firstFever, &VictoryBanner::firstFever);
    type.listen(msg::shakeVictoryBanner, &VictoryBanner::shakeVictoryBanner);
}

void VictoryBanner::onCreate() {
    _victory = addPicture(*this, "levelComplete_plain");
    _victory->setAlpha(0);
    frame().setSize(_victory->size());
}

void VictoryBanner::setupFever() {
    _bonus = create<VictoryBonusBanner>();
    _bonus->gpuTransform().setAlpha(0);
}

void VictoryBanner::appear() {
    shout(msg::playMusicOneShot, "levelWin");
    delayS(showDelay(), &VictoryBanner::show);
}

void VictoryBanner::show() {
    tween(_victory, 0.7).fromTo(prop::alpha, 0, 1).fromTo(prop::y, 32, 0).ease(Ease::backOut);
    // Counted from the start of the fade, so this comes 0.2 seconds before the 0.7 second tween
    // ends.
    delayS(0.5, [] { shout(msg::victoryBannerReady); });
}

void VictoryBanner::firstFever() {
    // The banner is tested first, so a message that comes before setupFever doesn't use up the one
    // showing.
    if (!_bonus || std::exchange(_firstFever, true)) return;
    auto& bonus = _bonus->gpuTransform();
    // The board's centre has to be converted, as the bonus banner is placed in this widget's own
    // coordinates.
    const Point rest = gpuTransform().globalToLocal(board().getCenter());
    _tempX = rest.x;
    _tempY = rest.y;
    bonus.setPosition(rest);
    tween(bonus, 0.5).delay(1).fromTo(prop::alpha, 0, 1).fromTo(prop::scale, 0, 1).ease(Ease::backOut);
    if (!isCakeSkin()) return;
    // The pop ends after 1.5 seconds, which leaves the banner 0.2 seconds at full size before it
    // flies aside.
    tween(bonus, 0.5)
        .delay(1.7)
        .to(prop::x, 340)
        .to(prop::y, 150)
        .to(prop::scale, 0.36)
        .to(prop::rotation, -10)
        .ease(Ease::quadInOut);
}

void VictoryBanner::shakeVictoryBanner() {
    if (!_bonus) return;
    constexpr auto& intensity = prop::of<&VictoryBanner::_shakeIntensity, &VictoryBanner::setShakeIntensity>;
    auto& bonus = _bonus->gpuTransform();
    clearTweens(intensity);
    // A fade left from an earlier shake, or the fade-in itself, would otherwise work against the
    // full alpha set next.
    bonus.clearTweens(prop::alpha);
    bonus.setAlpha(1);
    tweenFromTo(1.5, {intensity, 1}, {intensity, 0}).ease(Ease::quadInOut);
    // Begins 0.3 seconds before the shake ends and runs on to 1.95 seconds, so the banner fades as
    // it settles.
    tween(bonus, 0.75).delay(1.2).to(prop::alpha, 0).ease(Ease::quadInOut);
}

void VictoryBanner::setShakeIntensity(double intensity) {
    _shakeIntensity = intensity;
    // A new direction at each step of the tween makes the jitter. At an intensity of 0.5 the
    // banner sits 10 units from its rest, turned by up to 4 either way and at a scale of 1.2; at 0
    // it is back at rest, upright and at its own size.
    const double direction = lk::rand(2 * std::numbers::pi);
    auto& bonus = _bonus->gpuTransform();
    const Point rest{_tempX, _tempY};
    bonus.setPosition(rest + Point{std::cos(direction), std::sin(direction)} * (intensity * _shakeRadius));
    bonus.setRotation(lk::rand(-8, 8) * intensity);
    bonus.setScale(1 + 0.4 * intensity);
}

} // namespace game
