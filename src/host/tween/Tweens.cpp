/*
 * Creates tweens, timelines and delayed calls on one shared schedule, and moves them on through
 * advance(). A delayed call is a tween without properties or target identity, whose onComplete
 * does the work. Killing by target goes through the schedule's index of targets, and killing by
 * owner through its index of owners, so neither needs a handle.
 */
#include "host/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "host/tween/TimelineAnimation.h"
#include "host/tween/TweenAnimation.h"

namespace host {
namespace {

std::shared_ptr<TweenAnimation> startTween(Schedule& schedule, const TweenTarget& target, double seconds) {
    auto tween = std::make_shared<TweenAnimation>(schedule, target, seconds);
    tween->run();
    return tween;
}

template <class Visit>
void forTweensOf(Schedule& schedule, const void* target, Visit visit) {
    auto [entry, end] = schedule.targets.equal_range(target);
    while (entry != end) visit(*(entry++)->second); // the visit may erase its entry
}

} // namespace

Tweens::Tweens() : _schedule(std::make_unique<Schedule>()) {}

// Dropping a callback can lead back here, so the schedule must still be reachable.
Tweens::~Tweens() {
    killAll();
    _schedule->advance(0);
}

Tween Tweens::tween(const TweenTarget& target, double seconds) {
    return Tween(startTween(*_schedule, target, seconds));
}

Tween Tweens::fling(const TweenTarget& target, TweenProperty property, const Throw& motion) {
    // A quintic ease-out sets off at five times its mean speed; matching that to the velocity avoids a jolt.
    constexpr double launch = 5;
    const double velocity = std::isfinite(motion.velocity) ? motion.velocity : 0;
    const double start = property.get();
    double seconds = std::clamp(std::abs(velocity) / motion.resistance, motion.minSeconds, motion.maxSeconds);
    const double unbounded = start + velocity * seconds / launch;
    // Not std::clamp, which requires min <= max: here min simply wins if the bounds cross.
    const double end = std::max(motion.min, std::min(unbounded, motion.max));

    double surplus = 0;
    if (end != unbounded) {
        // The time an ease-out at this launch speed needs to come to rest at the bound. At
        // velocity 600 and resistance 300, a throw from 0 lasts 2 seconds and would reach 240;
        // with max at 100 it takes 5 * 100 / 600 = 0.83 seconds, plus 1 for the overshoot. A start
        // already beyond the bound and moving away gives a negative time, hence the 0.
        const double toBound = velocity == 0 ? 0 : std::max(0.0, launch * (end - start) / velocity);
        seconds = std::clamp(toBound + motion.overshootSeconds, motion.minSeconds, seconds);
        // Shortening the way to the bound would slow the launch, so the surplus makes up the
        // difference: 600 * 1.83 / 5 - 100 = 120 in that example. Its term amount * (1 - amount)
        // is 0 at both ends, so the value still starts at `start` and rests at `end`.
        if (motion.overshootSeconds > 0) surplus = velocity * seconds / launch - (end - start);
    }

    const auto tween = startTween(*_schedule, target, seconds);
    tween->ease = Ease::quintOut;
    tween->add(std::move(property), [=](double) {
        return [=](double amount) { return std::lerp(start, end, amount) + surplus * amount * (1 - amount); };
    });
    return Tween(tween);
}

Timeline Tweens::timeline(const void* owner) {
    return Timeline(std::make_shared<TimelineAnimation>(*_schedule, owner));
}

Tween Tweens::afterSeconds(double seconds, std::function<void()> callback, const void* owner) {
    return tween({nullptr, owner}, seconds).onComplete(std::move(callback));
}

Tween Tweens::afterFrames(int frames, std::function<void()> callback, const void* owner) {
    const auto tween = startTween(*_schedule, {nullptr, owner}, frames);
    // The duration given above is a number of frames, and each advance of the tween now adds 1
    // whatever the seconds.
    tween->countsFrames = true;
    return Tween(tween).onComplete(std::move(callback));
}

void Tweens::killTweensOf(const void* target) {
    forTweensOf(*_schedule, target, [](TweenAnimation& tween) { tween.kill(); });
}

void Tweens::killTweensOf(const void* target, const void* property) {
    forTweensOf(*_schedule, target, [&](TweenAnimation& tween) { tween.remove(property); });
}

void Tweens::killOwnedBy(const void* owner) {
    if (!owner) return;
    auto& owners = _schedule->owners;
    // Looks the owner up afresh each time, so no iterator has to survive a kill(). The loop ends
    // once the kills have emptied the owner's entries.
    for (auto entry = owners.find(owner); entry != owners.end(); entry = owners.find(owner)) entry->second->kill();
}

void Tweens::killAll() { _schedule->killAll(); }

bool Tweens::isTweening(const void* target) const {
    bool any = false;
    // A tween still waiting out its delay counts as well. One whose shared target has gone is
    // killed on the way and does not count.
    forTweensOf(*_schedule, target, [&](TweenAnimation& tween) { any |= tween.checkAlive() && !tween.completed(); });
    return any;
}

void Tweens::advance(double seconds) {
    // Negative and NaN times become 0, so time cannot run backwards.
    if (!_paused) _schedule->advance(seconds > 0 ? seconds : 0);
}

std::size_t Tweens::size() const { return _schedule->size(); }

} // namespace host
