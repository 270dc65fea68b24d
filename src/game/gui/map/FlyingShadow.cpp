/*
 * Sends one shadow picture over the frame along straight lines between its left and right edges.
 * pickRoute starts a tween, finishRoute turns the direction round and, after a rest, calls
 * pickRoute again, so one startFlight keeps the cycle going. Visibility is kept apart from
 * movement: hide and fadeOut touch only the alpha.
 */
#include "game/gui/map/FlyingShadow.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {
namespace {

constexpr double darkness = 0.5;
constexpr double unitsPerSecond = 250;
constexpr double restSeconds = 2;

} // namespace

void FlyingShadow::onCreate() {
    _shadow = addPicture(*this, "dragonShadow_purple").center();
    _shadow->image().setBlend(host::gpu::Blend::multiply);
    _shadow->setAlpha(darkness);
}

void FlyingShadow::hide() { _shadow->setAlpha(0); }

void FlyingShadow::startFlight() {
    _forward = lk::coinflip();
    pickRoute();
    tween(_shadow, 0.5).to(prop::alpha, darkness).ease(Ease::quadIn);
}

void FlyingShadow::fadeOut() { tween(_shadow, 0.5).to(prop::alpha, 0); }

// The frame is read anew for each route, so a resize counts from the next crossing. With _forward
// true the route runs from x = 0 to x = width.
void FlyingShadow::pickRoute() {
    const auto onEdge = [&](bool left) {
        return Point{left ? 0 : frame().width(), static_cast<double>(lk::irand(0, host::truncated(frame().height())))};
    };
    const Point from = onEdge(_forward);
    const Point to = onEdge(!_forward);

    // The picture's head points up.
    _shadow->setRotation(lkNumbers::radiansToDegrees(lkNumbers::getAngleBetweenPoints(to, from)) + 90);
    _shadow->setPosition(from);
    // The time follows the distance, which keeps the speed even: 500 units take 2 seconds.
    tween(_shadow, (to - from).length() / unitsPerSecond)
        .to(prop::x, to.x)
        .to(prop::y, to.y)
        .ease(Ease::linear)
        .onComplete(&FlyingShadow::finishRoute);
}

void FlyingShadow::finishRoute() {
    _forward = !_forward;
    delayS(restSeconds, &FlyingShadow::pickRoute);
}

} // namespace game
