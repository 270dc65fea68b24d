#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "host/tween/Timeline.h"
#include "host/tween/Tween.h"

namespace host {

class Schedule;

/// A value let go at speed, which slows down and comes to rest between two bounds.
struct Throw {
    double velocity = 0; ///< units a second
    double min = 0;
    double max = 0;
    double resistance = 300; ///< velocity lost in a second
    double minSeconds = 0.3;
    double maxSeconds = 10;
    /// The time it may spend passing a bound and springing back; with 0 it never passes one.
    double overshootSeconds = 1;
};

/// Runs tweens, timelines and delayed calls, each frame in the order they were made. A tween that starts takes its
/// properties over from those already running. Callbacks may start and kill anything; what they start first moves
/// on the next frame.
class Tweens {
public:
    Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    Tween tween(const TweenTarget& target, double seconds);
    Tween fling(const TweenTarget& target, TweenProperty property, const Throw& motion);
    Timeline timeline(const void* owner = nullptr);

    Tween afterSeconds(double seconds, std::function<void()> callback, const void* owner = nullptr);
    /// 1 calls at the next `advance`.
    Tween afterFrames(int frames, std::function<void()> callback, const void* owner = nullptr);

    /// Kills the target's tweens, in timelines too, whether started or not.
    void killTweensOf(const void* target);
    /// Takes one property out of them; a tween left with none is killed.
    void killTweensOf(const void* target, const void* property);
    /// Kills the owner's tweens, timelines and delayed calls.
    void killOwnedBy(const void* owner);
    void killAll();
    bool isTweening(const void* target) const;

    /// Call once a frame.
    void advance(double seconds);
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool paused() const { return _paused; }

    /// The tweens, timelines and delayed calls under way.
    std::size_t size() const;

private:
    std::unique_ptr<Schedule> _schedule;
    bool _paused = false;
};

} // namespace host
