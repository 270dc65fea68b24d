#pragma once

#include <map>
#include <memory>
#include <vector>

namespace host {

class Animation;
class TweenAnimation;

/// The animations that move each frame, and the ways to find any that is alive.
class Schedule {
public:
    using Owners = std::multimap<const void*, Animation*>;
    using Targets = std::multimap<const void*, TweenAnimation*>;

    Schedule() = default;
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;
    ~Schedule() { killAll(); }

    void add(std::shared_ptr<Animation> animation) { _moving.push_back(std::move(animation)); }
    void advance(double seconds);
    void killAll();
    std::size_t size() const;

    Owners owners;
    Targets targets;

private:
    void sweep();

    std::vector<std::shared_ptr<Animation>> _moving;
};

/// What tweens and timelines share. Once killed, it never touches its schedule again, which may be gone.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    /// Sums of frame times fall a hair short of the time they stand for.
    static constexpr double slack = 1e-9;

    Animation(Schedule& schedule, const void* owner);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation() = default;

    /// Joins the frame loop.
    void run();
    void kill();
    bool killed() const { return _killed; }
    bool running() const { return _running; }

    bool paused = false;

protected:
    Schedule& schedule() const { return _schedule; }
    void stop() { _running = false; }

private:
    friend class Schedule;

    virtual void advance(double seconds) = 0;
    virtual void onKill() = 0;

    Schedule& _schedule;
    Schedule::Owners::iterator _ownerEntry;
    bool _running = false;
    bool _listed = false; ///< stays so after stopping, until the frame's end
    bool _killed = false;
};

} // namespace host
