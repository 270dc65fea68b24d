#pragma once

#include "host/runtime/Signal.h"
#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

/// One running state of its creator. It joins the frame loop only for the callbacks that the state declares.
class lkState final : public lkCreation, public IRecyclable {
public:
    lkState& setup(const StateInfo& info);
    const StateInfo& info() const { return *_info; }

    void start(bool force);
    void stop();
    void relay(const MessageID& message, Arguments args);

private:
    void onRelease() override;
    void run(const Method& callback, Arguments args = nullptr);

    const StateInfo* _info = nullptr;
    host::Connection _render, _update, _lateUpdate;
    bool _started = false;
    bool _stopping = false;
};

/// An object's named states: in each group at most one runs, and others wait in a queue.
class StateGroups {
public:
    explicit StateGroups(lkCreation& owner) : _owner(owner) {}

    void start(const StateInfo& state, bool force);
    void stop(std::string_view stateOrGroup);
    void queue(const StateInfo& state, bool reset);
    void next(std::string_view group);

    bool isStarted(std::string_view state) const;
    std::string_view current(std::string_view group) const;
    void relay(const MessageID& message, Arguments args);

    /// Ends every state without its stop callback.
    void clear();

private:
    struct Group {
        std::string name;
        Link<lkState> running;
        std::vector<const StateInfo*> queue;
    };

    Group& group(std::string_view name);

    lkCreation& _owner;
    /// Callbacks add groups and release the owner, so no reference into this is kept across one.
    std::vector<Group> _groups;
};

} // namespace lumenkit
