/*
 * Passes each call on to the shared `TimelineAnimation`, and does nothing or returns an empty
 * result if the handle has none. Callbacks and pauses on the timeline are built from ordinary
 * tweens without a target, so they share its playhead and its ordering.
 */
#include "host/tween/Timeline.h"

#include "host/tween/TimelineAnimation.h"

namespace host {

Tween Timeline::at(double time, const TweenTarget& target, double seconds) {
    return _animation ? _animation->add(time, target, seconds) : Tween();
}

Tween Timeline::append(const TweenTarget& target, double seconds, double gap) {
    // With a duration of 2 and a gap of 0.5 the tween begins at 2.5; a negative gap overlaps the
    // end.
    return at(duration() + gap, target, seconds);
}

Timeline& Timeline::call(double time, std::function<void()> callback) {
    // A tween of no length and no target, there only for its completion.
    at(time, {}, 0).onComplete(std::move(callback));
    return *this;
}

Timeline& Timeline::wait(double seconds) {
    append({}, seconds);
    return *this;
}

Timeline& Timeline::delay(double seconds) {
    if (_animation) _animation->delay = seconds;
    return *this;
}

Timeline& Timeline::speed(double factor) {
    // Any other speed would keep it from ever completing.
    if (_animation && factor > 0) _animation->speed = factor;
    return *this;
}

Timeline& Timeline::onComplete(std::function<void()> callback) {
    // A kill has already dropped the callback; storing another would keep what it captures alive
    // for nothing. An empty function clears the callback.
    if (_animation && !_animation->killed()) {
        _animation->onComplete = callback ? std::make_shared<std::function<void()>>(std::move(callback)) : nullptr;
    }
    return *this;
}

double Timeline::duration() const { return _animation ? _animation->duration() : 0; }

bool Timeline::playing() const { return _animation && _animation->running() && !_animation->paused; }

void Timeline::pause() {
    if (_animation) _animation->paused = true;
}

void Timeline::resume() {
    if (_animation) _animation->paused = false;
}

void Timeline::restart() {
    // Leaves the timeline paused, hence the call to `resume`.
    rewind();
    resume();
}

void Timeline::rewind() {
    if (!_animation) return;
    _animation->rewind();
    // A completed timeline has stopped, so it must rejoin the frame loop before it can play again.
    _animation->run();
    pause();
}

void Timeline::clear() {
    if (_animation) _animation->clear();
}

void Timeline::kill() {
    if (_animation) _animation->kill();
}

} // namespace host
