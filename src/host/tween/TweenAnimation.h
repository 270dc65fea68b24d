#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/tween/Schedule.h"
#include "host/tween/Tween.h"

namespace host {

/// What a Tween is a handle on. A delayed call is one with no properties.
class TweenAnimation final : public Animation {
public:
    /// A property's value at an eased progress.
    using Course = std::function<double(double)>;
    /// Makes the course when the tween starts, from the value the property has then.
    using Plot = std::function<Course(double)>;

    TweenAnimation(Schedule& schedule, const TweenTarget& target, double duration);
    ~TweenAnimation() override { kill(); }

    void add(TweenProperty property, Plot plot);
    void remove(const void* property);
    /// Kills the tween if its target has gone.
    bool checkAlive();
    bool completed() const { return _completed; }

    double startTime() const { return offset + delay; }
    double endTime() const;
    /// Moves forward to a time on the clock of whatever plays it.
    void seek(double time);
    /// Puts the properties back, so that a timeline can play it again.
    void rewind();

    Ease ease = Ease::quadOut;
    double offset = 0; ///< its place in a timeline
    double delay = 0;
    int repeats = 0;
    double repeatDelay = 0;
    bool yoyo = false;
    bool countsFrames = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;

private:
    struct Channel {
        TweenProperty property;
        Plot plot;
        Course course;
        bool takenOver = false; ///< until the next rewind
        bool removed = false;
    };

    void advance(double seconds) override;
    void onKill() override;

    void start();
    void takeOver();
    void yieldTo(const TweenAnimation& newer);
    void show(double progress);
    void complete();
    void notify(const std::function<void()>& callback) const;

    TweenTarget _target;
    std::optional<Schedule::Targets::iterator> _targetEntry;
    std::vector<Channel> _channels;
    double _duration;
    double _time = 0;
    double _pass = 0;
    bool _started = false;
    bool _completed = false;
};

} // namespace host
