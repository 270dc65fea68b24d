#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/runtime/Diagnostics.h"

namespace host {

/// Keeps a handler connected, or a pending piece of work wanted, for as long as it lives.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    /// `live` is shared with whoever would call back, and turns false on disconnection.
    explicit Connection(std::shared_ptr<bool> live) : _live(std::move(live)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            _live = std::move(other._live);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    bool connected() const { return _live && *_live; }
    void disconnect() {
        if (_live) *_live = false;
        _live.reset();
    }

private:
    std::shared_ptr<bool> _live;
};

/// Calls its handlers by falling priority, then in the order connected. A handler may connect, disconnect, emit
/// again or destroy the signal; one connected meanwhile waits for the next emission. Emitting does not allocate.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection connect(Handler handler, int priority = 0) {
        // An emission under way holds the old list, so changes go into a new one.
        auto slots = std::make_shared<Slots>();
        if (_slots) std::ranges::copy_if(*_slots, std::back_inserter(*slots), isLive);
        auto slot = std::make_shared<Slot>(Slot{true, priority, std::move(handler)});
        slots->insert(std::ranges::find_if(*slots, [&](const auto& other) { return other->priority < priority; }),
                      slot);
        _slots = std::move(slots);
        return Connection({slot, &slot->live});
    }

    void emit(Args... args) const {
        emitWhile([] { return true; }, args...);
    }

    /// Emits, asking `proceed` before each handler.
    template <class Predicate>
    void emitWhile(Predicate proceed, Args... args) const {
        const auto slots = _slots;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (!proceed()) break;
            if (slot->live) guarded([&] { slot->handler(args...); });
        }
    }

    bool empty() const { return !_slots || std::ranges::none_of(*_slots, isLive); }

private:
    struct Slot {
        bool live;
        int priority;
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    static bool isLive(const std::shared_ptr<Slot>& slot) { return slot->live; }

    std::shared_ptr<const Slots> _slots;
};

} // namespace host
