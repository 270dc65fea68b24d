#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/runtime/Geometry.h"
#include "host/tween/Ease.h"

namespace host {

class Animation;
class TimelineAnimation;
class TweenAnimation;

/// What a tween moves, and who answers for it. The identities are only ever compared.
struct TweenTarget {
    TweenTarget(const void* id = nullptr, const void* owner = nullptr) : id(id), owner(owner) {}
    /// A shared object need not kill its tweens: they end by themselves once it is gone.
    template <class Object>
    TweenTarget(const std::shared_ptr<Object>& object, const void* owner = nullptr)
        : id(object.get()), owner(owner), guard(object), guarded(true) {}

    const void* id = nullptr;
    const void* owner = nullptr;
    std::weak_ptr<const void> guard;
    bool guarded = false;
};

/// One number of a target. Tweens of the same target and `id` compete for it.
struct TweenProperty {
    const void* id = nullptr;
    std::function<double()> get;
    std::function<void(double)> set;
};

inline constexpr int repeatForever = -1;

/// A handle on a tween or a delayed call, which runs on whether or not the handle is kept.
/// An empty handle, or one whose tween has ended, is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenAnimation> animation) : _animation(std::move(animation)) {}

    /// From the value it has when the tween starts.
    Tween& to(TweenProperty property, double value);
    /// By that much, from the value it has when the tween starts.
    Tween& by(TweenProperty property, double step);
    /// Jumps to the value now, and tweens back to the one it had.
    Tween& from(TweenProperty property, double value);
    /// Jumps to `start` now.
    Tween& fromTo(TweenProperty property, double start, double end);
    /// Along a smooth curve from the value it has when the tween starts, taking equally long between values.
    Tween& through(TweenProperty property, std::vector<double> values);
    /// Along a smooth curve from where it is through the points, at an even pace.
    /// A `heading` is kept at the direction of travel, in radians.
    Tween& along(TweenProperty x, TweenProperty y, std::vector<Point> points, TweenProperty heading = {});

    /// Ease::quadOut unless set.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// Plays that many more times, or `repeatForever`.
    Tween& repeat(int times);
    Tween& repeatDelay(double seconds);
    /// Every other repeat plays backwards.
    Tween& yoyo();

    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onRepeat(std::function<void()> callback);
    /// Not called for a tween that is killed, or loses all its properties to newer ones.
    Tween& onComplete(std::function<void()> callback);

    void pause();
    void resume();
    void kill();
    /// Neither completed nor killed.
    bool active() const;

private:
    template <class Change>
    Tween& change(Change apply);

    std::weak_ptr<TweenAnimation> _animation;
};

} // namespace host
