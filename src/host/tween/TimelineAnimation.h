#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/tween/TweenAnimation.h"

namespace host {

/// What a Timeline is a handle on.
class TimelineAnimation final : public Animation {
public:
    using Animation::Animation;
    ~TimelineAnimation() override { kill(); }

    Tween add(double time, const TweenTarget& target, double seconds);
    double duration() const;
    void rewind();
    void clear();

    double delay = 0;
    double speed = 1;
    /// Shared, so that it can be replaced while it runs.
    std::shared_ptr<std::function<void()>> onComplete;

private:
    void advance(double seconds) override;
    void onKill() override;

    std::vector<std::shared_ptr<TweenAnimation>> _tweens;
    double _time = 0;
    double _waited = 0;
    unsigned _take = 0; ///< counts rewinds and clears, which end the step under way
    bool _sorted = true;
};

} // namespace host
