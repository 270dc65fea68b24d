#pragma once

#include <unordered_map>
#include <vector>

#include "lumenkit/core/TypeInfo.h"

namespace lumenkit {

class lkObject;

/// One single shout: the message, its arguments, and the replies collected so far.
struct lkShoutEvent {
    /// A numbered round is shouted as the message, "_" and the round.
    std::string name() const;

    const MessageID& message;
    Arguments args;
    /// The round of the numbered listeners shouted, or -1 for the message itself.
    int round = -1;
    Replies replies{};
};

/// Calls the listeners of a message in the order in which they registered.
class Bus {
public:
    static Bus& that();

    void add(lkObject& object, const ListenerInfo& listener);
    void remove(lkObject& object, const ListenerInfo& listener);

    /// Answers a single reply by itself, and none or several as a list.
    Value shout(const MessageID& message, Arguments args);
    Value shout(std::string_view name, const List& values);

    /// The highest round among the message's numbered listeners, or -1.
    int listenerCount(std::string_view name) const;

private:
    struct Listener {
        lkObject* object;
        const ListenerInfo* info;
    };
    using Listeners = std::vector<Listener>;

    struct Channel {
        /// Stands for all of them: the signature, and the way to shout by text.
        const ListenerInfo* first = nullptr;
        Listeners plain;
        std::vector<Listeners> numbered;
    };

    Channel* find(const MessageID& message);
    Listeners& listenersOf(const ListenerInfo& listener);
    Value call(const Listeners& listeners, lkShoutEvent event);

    std::unordered_map<std::uint64_t, Channel> _channels;
    /// The receivers of every shout under way, outermost first. Reused, so that shouting does not allocate.
    Listeners _receivers;
};

template <class... Args, std::size_t... I>
DynamicShout dynamicShout(std::index_sequence<I...>) {
    return [](const MessageID& message, [[maybe_unused]] const List& values) {
        return [&](std::remove_cvref_t<Args>... args) {
            const std::array<void*, sizeof...(Args)> addresses{&args...};
            return Bus::that().shout(message, addresses.data());
        }(detail::fromValue<std::remove_cvref_t<Args>>(detail::argumentAt(values, I))...);
    };
}

template <class... Args>
DynamicShout dynamicShout() {
    if constexpr ((detail::isDynamic<std::remove_cvref_t<Args>> && ...)) {
        return dynamicShout<Args...>(std::index_sequence_for<Args...>());
    } else {
        return nullptr;
    }
}

/// Sends a message to all its listeners. Answers a single reply by itself, and none or several as a list.
template <class... Args, class... Given>
requires(NamedCall<Args...>::template accepts<Given...>) Value
    shout(const Message<Args...>& message, Given&&... given) {
    return message.pack([&](Arguments args) { return Bus::that().shout(message, args); },
                        std::forward<Given>(given)...);
}

/// The same for a message whose name is known only at run time. Throws when the values do not fit its arguments.
Value shoutByName(std::string_view name, const List& values = {});

} // namespace lumenkit
