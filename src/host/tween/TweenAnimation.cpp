/*
 * Turns time into property values for a single tween. advance() adds up the time and passes it to
 * seek(), which works out the current pass and the progress within it for show() to write. The
 * first seek() to reach the start time goes through start(), where running tweens of the same
 * target give up the properties they share with this one. At the end time the tween completes, and
 * rewind() makes it ready to play again in a timeline. Callbacks and setters may kill the tween
 * midway, so killed() is asked again between steps.
 */
#include "host/tween/TweenAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "host/runtime/Diagnostics.h"

namespace host {

TweenAnimation::TweenAnimation(Schedule& schedule, const TweenTarget& target, double duration)
    : Animation(schedule, target.owner), _target(target), _duration(duration > 0 ? duration : 0) {
    if (target.id) _targetEntry = schedule.targets.emplace(target.id, this);
}

void TweenAnimation::onKill() {
    if (_targetEntry) schedule().targets.erase(*_targetEntry);
}

void TweenAnimation::add(TweenProperty property, Plot plot) {
    _channels.push_back({std::move(property), std::move(plot)});
}

// The mark is permanent, as rewind() clears only takenOver. The test for emptiness is needed
// because all_of holds for an empty list, which would kill a delayed call.
void TweenAnimation::remove(const void* property) {
    for (Channel& channel : _channels) channel.removed |= channel.property.id == property;
    if (!_channels.empty() && std::ranges::all_of(_channels, &Channel::removed)) kill();
}

bool TweenAnimation::checkAlive() {
    if (_target.guarded && _target.guard.expired()) kill();
    return !killed();
}

double TweenAnimation::endTime() const {
    if (repeats < 0) return std::numeric_limits<double>::infinity();
    return startTime() + _duration + (_duration + repeatDelay) * repeats;
}

void TweenAnimation::advance(double seconds) {
    _time += countsFrames ? 1 : seconds;
    seek(_time);
}

void TweenAnimation::seek(double time) {
    if (_completed || !checkAlive() || time + slack < startTime()) return;
    // Keeps a shared target alive while its setters and the callbacks run.
    const auto target = _target.guard.lock();
    if (!_started) start();

    const bool ended = time + slack >= endTime();
    const double period = _duration + repeatDelay;
    const double elapsed = std::max(0.0, time - startTime());
    // With a duration of 2 and a repeatDelay of 0.5, an elapsed 6 is pass 2 at progress (6 - 5) /
    // 2 = 0.5. An elapsed 4.75 is pass 1 at 1.125, cut to 1, so the end value holds during the
    // delay.
    const double pass = ended ? repeats : period > 0 ? std::floor((elapsed + slack) / period) : 0;
    const double progress = ended || _duration == 0 ? 1 : std::min(1.0, (elapsed - pass * period) / _duration);
    show(yoyo && std::fmod(pass, 2) == 1 ? 1 - progress : progress);

    notify(onUpdate);
    if (std::exchange(_pass, pass) != pass) notify(onRepeat);
    if (ended && _started) complete(); // unless a callback rewound it
}

void TweenAnimation::start() {
    _started = true;
    takeOver();
    notify(onStart);
}

void TweenAnimation::takeOver() {
    if (!_targetEntry) return;
    auto& targets = schedule().targets;
    for (auto entry = targets.lower_bound(_target.id); entry != targets.end() && entry->first == _target.id;) {
        TweenAnimation& other = *(entry++)->second; // yielding may erase its entry
        if (&other != this && other._started && !other._completed) other.yieldTo(*this);
    }
}

void TweenAnimation::yieldTo(const TweenAnimation& newer) {
    for (Channel& channel : _channels) {
        // Losses add up: a tween that loses one property to one rival and its last to another is
        // killed by the second.
        channel.takenOver |= std::ranges::any_of(newer._channels, [&](const Channel& rival) {
            return !rival.removed && rival.property.id == channel.property.id;
        });
    }
    // A tween in a timeline stays, for the next time the timeline plays.
    const auto lost = [](const Channel& channel) { return channel.takenOver || channel.removed; };
    if (running() && !_channels.empty() && std::ranges::all_of(_channels, lost)) kill();
}

void TweenAnimation::show(double progress) {
    if (_channels.empty()) return; // a delayed call, or a tween that failed
    const double amount = eased(ease, progress);
    bool failed = true;
    guarded([&] {
        // All start values are read before any is written, as one property may depend on another.
        for (Channel& channel : _channels) {
            // The course outlives a rewind, so a replay starts from the values first read and not
            // from the present ones.
            if (!killed() && !channel.course) channel.course = channel.plot(channel.property.get());
        }
        for (const Channel& channel : _channels) {
            if (!killed() && !channel.takenOver && !channel.removed) channel.property.set(channel.course(amount));
        }
        failed = false;
    });
    // Report it once, not every frame, and still complete: something may be waiting for that.
    if (failed) _channels.clear();
}

void TweenAnimation::complete() {
    if (killed()) return;
    _completed = true;
    if (running()) kill();
    // Called directly, since notify() would stay silent now that kill() has run.
    if (onComplete) guarded(onComplete);
}

void TweenAnimation::rewind() {
    if (!_started || !checkAlive()) return;
    _started = _completed = false;
    _pass = 0;
    for (Channel& channel : _channels) channel.takenOver = false;
    show(0);
}

void TweenAnimation::notify(const std::function<void()>& callback) const {
    if (callback && !killed()) guarded(callback);
}

} // namespace host
