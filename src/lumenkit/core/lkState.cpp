/*
 * Runs an object's states, at most one in each named group. StateGroups stops what runs in the
 * group, has the owner create an lkState, links it as the running one and starts it. The lkState
 * connects the declared frame callbacks to lkTime and calls the creator's methods through run().
 * Stopping runs the stop callback and then releases the state, which drops its frame connections.
 */
#include "lumenkit/core/lkState.h"

#include <array>
#include <memory_resource>

#include "lumenkit/core/lkTime.h"

namespace lumenkit {

lkState& lkState::setup(const StateInfo& info) {
    _info = &info;
    setName(info.name);
    return *this;
}

void lkState::start(bool force) {
    // Starting a state that already runs calls just one callback, onStart when forced and
    // onRestart otherwise; the frame callbacks stay connected and are not added again.
    if (std::exchange(_started, true)) return run(force ? _info->onStart : _info->onRestart);
    if (_info->onRender) _render = lkTime::addRenderUpdate([this] { run(_info->onRender); });
    if (_info->onUpdate) _update = lkTime::addUpdate([this] { run(_info->onUpdate); });
    if (_info->onLateUpdate) _lateUpdate = lkTime::addLateUpdate([this] { run(_info->onLateUpdate); });
    run(_info->onStart);
}

void lkState::stop() {
    // The stop callback may start another state of the group, which stops this one again.
    if (!std::exchange(_stopping, true)) host::guarded([&] { run(_info->onStop); });
    release();
}

void lkState::relay(const MessageID& message, Arguments args) {
    if (const Method* method = findMethod(_info->relayed, message)) run(*method, args);
}

void lkState::run(const Method& callback, Arguments args) {
    // With no creator there is no object to call the method on, so the callback is skipped.
    if (creator()) callback(*creator(), args);
}

// The frame lambdas hold `this`, so their connections must go before the object is reused. The
// flags go back to false so that the next start() takes the first-start path.
void lkState::onRelease() {
    _render = {};
    _update = {};
    _lateUpdate = {};
    _started = _stopping = false;
}

StateGroups::Group& StateGroups::group(std::string_view name) {
    const auto known = std::ranges::find(_groups, name, &Group::name);
    return known != _groups.end() ? *known : _groups.emplace_back(Group{.name = std::string(name)});
}

void StateGroups::start(const StateInfo& state, bool force) {
    // Loops because a stop callback may start another state in this group. The group is looked up
    // afresh each time, since such a callback may also add groups and move the vector.
    while (lkState* running = group(state.group).running.get()) {
        if (&running->info() == &state) return running->start(force);
        running->stop();
    }
    // A stop callback may have released the owner, which must then create nothing more.
    if (_owner.released()) return;
    lkState& fresh = _owner.create<lkState>().setup(state);
    // Linked before it starts, so that a start callback that switches state finds this one running
    // and stops it.
    group(state.group).running = fresh;
    fresh.start(force);
}

void StateGroups::stop(std::string_view stateOrGroup) {
    // Group names win over state names: if "walk" is both a group with a running state and a state
    // in another group, the group's state is the one stopped.
    auto found = std::ranges::find_if(_groups, [&](const Group& g) { return g.running && g.name == stateOrGroup; });
    if (found == _groups.end()) {
        found = std::ranges::find_if(_groups,
                                     [&](const Group& g) { return g.running && g.running->name() == stateOrGroup; });
    }
    if (found == _groups.end()) return;

    // Copied, because the stop callback may add groups and leave `found` dangling. The link is
    // emptied before the call, so the state no longer counts as running during its own stop
    // callback.
    const std::string name = found->name;
    std::exchange(found->running, {})->stop();
    group(name).queue.clear();
}

void StateGroups::queue(const StateInfo& state, bool reset) {
    auto& queue = group(state.group).queue;
    if (reset) queue.clear();
    queue.push_back(&state);
}

void StateGroups::next(std::string_view groupName) {
    auto& queue = group(groupName).queue;
    if (queue.empty()) return;
    // Refers to the state's info and not to the queue slot, so it stays valid after the erase.
    const StateInfo& first = *queue.front();
    queue.erase(queue.begin());
    start(first, false);
}

bool StateGroups::isStarted(std::string_view state) const {
    return std::ranges::any_of(_groups, [&](const Group& g) { return g.running && g.running->name() == state; });
}

std::string_view StateGroups::current(std::string_view groupName) const {
    const auto found = std::ranges::find(_groups, groupName, &Group::name);
    return found != _groups.end() && found->running ? std::string_view(found->running->info().name) : "";
}

void StateGroups::relay(const MessageID& message, Arguments args) {
    // Collected first: a state that the message starts does not get the same message.
    std::array<std::byte, 16 * sizeof(lkState*)> room;
    // Space given up by a growing vector is not reused: if capacity doubles, 1 + 2 + 4 + 8
    // pointers take 15 of the 16 places, and a ninth receiver moves the list to the default memory
    // resource.
    std::pmr::monotonic_buffer_resource onStack(room.data(), room.size());
    std::pmr::vector<lkState*> receivers(&onStack);
    for (const Group& g : _groups) {
        if (g.running && findMethod(g.running->info().relayed, message)) receivers.push_back(g.running.get());
    }
    for (lkState* state : receivers) state->relay(message, args);
}

void StateGroups::clear() {
    // The list is emptied before the releases, so code they trigger finds no groups here.
    for (const Group& g : std::exchange(_groups, {})) g.running.release();
}

} // namespace lumenkit
