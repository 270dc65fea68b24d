#pragma once

#include <functional>
#include <memory>

#include "host/tween/Tween.h"

namespace host {

/// A handle on tweens that share one playhead. The timeline plays from the next frame on, whether or not the handle
/// is kept; a kept one can replay or refill it after it has completed. An empty or killed one is harmless.
class Timeline {
public:
    Timeline() = default;
    explicit Timeline(std::shared_ptr<TimelineAnimation> animation) : _animation(std::move(animation)) {}

    /// A tween that begins at `time`, plus its own delay.
    Tween at(double time, const TweenTarget& target, double seconds);
    /// A tween that begins `gap` after the timeline's present end.
    Tween append(const TweenTarget& target, double seconds, double gap = 0);
    Timeline& call(double time, std::function<void()> callback);
    /// Lengthens the timeline by a stretch in which nothing moves.
    Timeline& wait(double seconds);

    Timeline& delay(double seconds);
    /// 2 plays twice as fast.
    Timeline& speed(double factor);
    Timeline& onComplete(std::function<void()> callback);

    /// In seconds at its natural speed.
    double duration() const;
    /// Under way: not paused, stopped, completed or killed.
    bool playing() const;

    void pause();
    void resume();
    /// Puts everything back where it began and plays again.
    void restart();
    /// Puts everything back where it began and waits for `restart` or `resume`.
    void rewind();
    /// Drops the tweens, leaving their targets as they are. Tweens added afterwards play from the start.
    void clear();
    void kill();

private:
    std::shared_ptr<TimelineAnimation> _animation;
};

} // namespace host
