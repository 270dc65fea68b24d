/*
 * Moves the running animations each frame and tracks the living ones by owner. An animation that
 * stops or is killed only loses its `_running` flag; its place in `_moving` is cleared by the
 * sweep at the end of the frame, so the list never shrinks while `advance` walks it.
 */
#include "host/tween/Schedule.h"

#include <algorithm>
#include <utility>

namespace host {

void Schedule::advance(double seconds) {
    // Animations that join during this frame wait for the next one.
    const std::size_t count = _moving.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animation& animation = *_moving[i];
        if (animation._running && !animation.paused) animation.advance(seconds);
    }
    sweep();
}

void Schedule::sweep() {
    // By index, as destroying an animation's callbacks can start another.
    for (std::size_t i = 0; i < _moving.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (_moving[i]->_running) continue;
        // Leaves null behind, which `size` allows for, and destroys the animation only after its
        // flag is reset.
        const auto stopped = std::move(_moving[i]);
        stopped->_listed = false;
    }
    std::erase(_moving, nullptr);
}

// Each `kill` removes its own entry from `owners`, which is what ends the loop.
void Schedule::killAll() {
    while (!owners.empty()) owners.begin()->second->kill();
}

std::size_t Schedule::size() const {
    return std::ranges::count_if(_moving, [](const auto& animation) { return animation && animation->_running; });
}

Animation::Animation(Schedule& schedule, const void* owner)
    : _schedule(schedule), _ownerEntry(schedule.owners.emplace(owner, this)) {}

void Animation::run() {
    if (_killed) return;
    _running = true;
    // One that stops and runs again within a frame is still listed, and a second entry would
    // advance it twice.
    if (!std::exchange(_listed, true)) _schedule.add(shared_from_this());
}

void Animation::kill() {
    if (std::exchange(_killed, true)) return;
    const auto keepAlive = weak_from_this().lock(); // a callback that we drop may hold the last handle
    _running = false;
    _schedule.owners.erase(_ownerEntry);
    onKill();
}

} // namespace host
