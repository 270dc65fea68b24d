/*
 * Plays a list of tweens along one playhead, `_time`. Each frame serves out the delay, moves the
 * playhead and seeks every tween to it in order of start. Callbacks may change the timeline during
 * that walk, so `_take` and `_sorted` tell `advance` whether it may carry on and complete.
 */
#include "host/tween/TimelineAnimation.h"

#include <algorithm>
#include <utility>

#include "host/runtime/Diagnostics.h"

namespace host {

Tween TimelineAnimation::add(double time, const TweenTarget& target, double seconds) {
    if (killed()) return {};
    const auto& tween = _tweens.emplace_back(std::make_shared<TweenAnimation>(schedule(), target, seconds));
    tween->offset = time;
    _sorted = false;
    // Also wakes a timeline that has completed.
    run();
    return Tween(tween);
}

double TimelineAnimation::duration() const {
    double end = 0;
    for (const auto& tween : _tweens) end = std::max(end, tween->endTime());
    return end;
}

void TimelineAnimation::advance(double seconds) {
    // The part of the frame that the delay uses up. With a delay of 1, 0.9 waited and a frame of
    // 0.3, 0.1 is waited and 0.2 is played.
    const double waiting = std::clamp(delay - _waited, 0.0, seconds);
    _waited += waiting;
    if (_waited + slack < delay) return;
    _time += (seconds - waiting) * speed;

    // A long frame can pass several tweens of one property; the last to start must have the last word.
    if (!std::exchange(_sorted, true)) std::ranges::stable_sort(_tweens, {}, &TweenAnimation::startTime);

    const unsigned take = _take;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = _tweens[i]; // its callback may clear the list
        tween->seek(_time);
        // A callback has rewound, cleared or paused the timeline, so the rest of this step no
        // longer applies.
        if (take != _take || paused) return;
    }

    // Unsorted again means that a callback added a tween, which must get its turn before the
    // timeline completes.
    if (!_sorted || _time + slack < duration()) return;
    // Drops the excess of the last frame, so tweens appended later begin from the exact end.
    _time = duration();
    // Comes before the callback, which may set the timeline running again.
    stop();
    if (const auto callback = onComplete) guarded(*callback);
}

void TimelineAnimation::rewind() {
    const unsigned take = ++_take;
    // `_waited` is left alone, so a delay already served isn't served again.
    _time = 0;
    // Goes backwards, so that where several tweens share a property the earliest one restores it
    // last.
    for (std::size_t i = _tweens.size(); i-- > 0 && take == _take;) {
        const auto tween = _tweens[i];
        tween->rewind();
    }
}

void TimelineAnimation::clear() {
    ++_take;
    _time = 0;
    paused = false;
    stop();
    // The list is emptied before any tween is killed, so nothing that a kill sets off can find
    // them in it.
    for (const auto& tween : std::exchange(_tweens, {})) tween->kill();
}

void TimelineAnimation::onKill() {
    clear();
    onComplete.reset();
}

} // namespace host
