/*
 * Configures a tween through a chain of calls on a weak handle. Every setter goes through
 * `change`, which does nothing once the tween is gone. Values are added as channels: a function
 * that takes the property's starting value and returns a course, which maps the eased amount to a
 * value. Targets can thus depend on a start that isn't known when the chain is written.
 */
#include "host/tween/Tween.h"

#include <cmath>

#include "host/tween/Curve.h"
#include "host/tween/TweenAnimation.h"

namespace host {
namespace {

TweenAnimation::Course straight(double start, double end) {
    // Amounts outside 0 to 1 carry on along the line: from 10 to 20, an amount of 1.1 gives 21.
    return [start, end](double amount) { return std::lerp(start, end, amount); };
}

} // namespace

template <class Change>
Tween& Tween::change(Change apply) {
    // The locked pointer keeps the tween alive for the length of the change. `apply` runs before
    // this returns, which is why callers can capture their arguments by reference.
    if (const auto tween = _animation.lock(); tween && tween->checkAlive()) apply(*tween);
    return *this;
}

Tween& Tween::to(TweenProperty property, double value) {
    return change(
        [&](auto& tween) { tween.add(std::move(property), [value](double start) { return straight(start, value); }); });
}

Tween& Tween::by(TweenProperty property, double step) {
    return change([&](auto& tween) {
        // The end is worked out from the start that the channel is given: 10 with a step of 5 ends
        // at 15.
        tween.add(std::move(property), [step](double start) { return straight(start, start + step); });
    });
}

Tween& Tween::from(TweenProperty property, double value) {
    // The present value is read as the end before `fromTo` overwrites it. The property is copied,
    // not moved, because its getter is needed in the same call.
    return change([&](auto&) { fromTo(property, value, property.get()); });
}

Tween& Tween::fromTo(TweenProperty property, double start, double end) {
    return change([&](auto& tween) {
        // Takes effect at once, even if the tween has a delay, and must come before the property
        // is moved from. The course then ignores the start it is given.
        property.set(start);
        tween.add(std::move(property), [start, end](double) { return straight(start, end); });
    });
}

Tween& Tween::through(TweenProperty property, std::vector<double> values) {
    return change([&](auto& tween) {
        tween.add(std::move(property), [values = std::move(values)](double start) mutable {
            // The start becomes the first value: 0 with values 5 and 10 passes 5 halfway. The
            // values are moved into the curve, so this function can plot only once.
            values.insert(values.begin(), start);
            return [curve = Curve(std::move(values))](double amount) { return curve.at(amount); };
        });
    });
}

Tween& Tween::along(TweenProperty x, TweenProperty y, std::vector<Point> points, TweenProperty heading) {
    return change([&](auto& tween) {
        // The channels are plotted in order: x makes the path that the other two follow as well.
        const auto path = std::make_shared<std::optional<CurvePath>>();
        // The getter is copied here because `y` itself is moved into the next channel. The y
        // coordinate is read when x is plotted, so the path begins where the target is at that
        // time.
        tween.add(std::move(x), [path, getY = y.get, points = std::move(points)](double startX) mutable {
            points.insert(points.begin(), {startX, getY()});
            path->emplace(std::move(points));
            return [path](double amount) { return (*path)->at(amount).x; };
        });
        tween.add(std::move(y), [path](double) { return [path](double amount) { return (*path)->at(amount).y; }; });
        // Without a setter for the heading, the tween moves the target but doesn't turn it.
        if (!heading.set) return;
        tween.add(std::move(heading),
                  [path](double) { return [path](double amount) { return (*path)->heading(amount); }; });
    });
}

Tween& Tween::ease(Ease ease) {
    return change([&](auto& tween) { tween.ease = ease; });
}

Tween& Tween::delay(double seconds) {
    // Anything not above zero, including NaN, counts as no delay.
    return change([&](auto& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween& Tween::repeat(int times) {
    return change([&](auto& tween) { tween.repeats = times; });
}

Tween& Tween::repeatDelay(double seconds) {
    return change([&](auto& tween) { tween.repeatDelay = seconds > 0 ? seconds : 0; });
}

Tween& Tween::yoyo() {
    return change([](auto& tween) { tween.yoyo = true; });
}

Tween& Tween::onStart(std::function<void()> callback) {
    // Replaces an earlier callback instead of adding to it, as do the other three.
    return change([&](auto& tween) { tween.onStart = std::move(callback); });
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    return change([&](auto& tween) { tween.onUpdate = std::move(callback); });
}

Tween& Tween::onRepeat(std::function<void()> callback) {
    return change([&](auto& tween) { tween.onRepeat = std::move(callback); });
}

Tween& Tween::onComplete(std::function<void()> callback) {
    return change([&](auto& tween) { tween.onComplete = std::move(callback); });
}

void Tween::pause() {
    change([](auto& tween) { tween.paused = true; });
}

void Tween::resume() {
    change([](auto& tween) { tween.paused = false; });
}

void Tween::kill() {
    change([](auto& tween) { tween.kill(); });
}

// A paused tween still counts as active; one that has completed, been killed or gone away doesn't.
bool Tween::active() const {
    const auto tween = _animation.lock();
    return tween && tween->checkAlive() && !tween->completed();
}

} // namespace host
