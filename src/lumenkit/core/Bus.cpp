/*
 * Routes messages to the objects that listen for them. Channels are found by the message's hash,
 * and each holds the plain listeners and, by round, the numbered ones. A shout looks up its
 * channel, copies the listeners concerned onto the shared stack `_receivers`, calls them one by
 * one and gathers their replies. Arguments travel as untyped addresses, so the signature check in
 * find() is what keeps sender and listener in agreement.
 */
#include "lumenkit/core/Bus.h"

#include <fmt/format.h>

#include "host/runtime/Diagnostics.h"
#include "lumenkit/core/PerApp.h"
#include "lumenkit/lkObject.h"

namespace lumenkit {
namespace {

// A listener without a method has the object relay the message instead; that answers none, which
// Replies does not count as a reply.
Value deliver(lkObject& object, const ListenerInfo& listener, Arguments args) {
    if (listener.method) return listener.method(object, args);
    object.relayPacked(listener.message, args);
    return {};
}

// A listener released earlier in the same shout still hears it, but may find its links gone.
Value deliverToReleased(lkObject& object, const ListenerInfo& listener, Arguments args) {
    try {
        return deliver(object, listener, args);
    } catch (const EmptyLink&) {
        return {};
    }
}

} // namespace

std::string lkShoutEvent::name() const {
    // Round 2 of a message "hit" is named "hit_2".
    return round < 0 ? std::string(message.name) : fmt::format("{}_{}", message.name, round);
}

Bus& Bus::that() { return perApp<Bus>(); }

Bus::Channel* Bus::find(const MessageID& message) {
    const auto channel = _channels.find(message.hash);
    if (channel == _channels.end()) return nullptr;
    if (*channel->second.first->message.signature != *message.signature) {
        throw std::logic_error(fmt::format("message \"{}\" is declared with two signatures", message.name));
    }
    return &channel->second;
}

Bus::Listeners& Bus::listenersOf(const ListenerInfo& listener) {
    Channel* channel = find(listener.message);
    // The channel keeps this pointer even after the listener is removed, and channels are not
    // erased, so a ListenerInfo must outlive the bus.
    if (!channel) channel = &(_channels[listener.message.hash] = {.first = &listener});
    if (listener.number < 0) return channel->plain;

    const auto round = static_cast<std::size_t>(listener.number);
    // Rounds may register in any order: round 3 coming first makes 0 to 3, with the lower ones
    // empty.
    if (channel->numbered.size() <= round) channel->numbered.resize(round + 1);
    return channel->numbered[round];
}

void Bus::add(lkObject& object, const ListenerInfo& listener) { listenersOf(listener).push_back({&object, &listener}); }

void Bus::remove(lkObject& object, const ListenerInfo& listener) {
    std::erase_if(listenersOf(listener), [&](const Listener& entry) { return entry.object == &object; });
}

Value Bus::shout(const MessageID& message, Arguments args) {
    Channel* channel = find(message);
    if (!channel) return List();
    if (channel->numbered.empty()) return call(channel->plain, {message, args});

    List answers;
    // The count is taken beforehand, so a round that a listener adds meanwhile waits for the next
    // shout. A round without replies still adds its empty list, which keeps answers[n] the answer
    // of round n; the plain listeners' answer comes last.
    for (std::size_t round = 0, rounds = channel->numbered.size(); round < rounds; ++round) {
        answers.push_back(call(channel->numbered[round], {message, args, static_cast<int>(round)}));
    }
    answers.push_back(call(channel->plain, {message, args}));
    return answers;
}

Value Bus::shout(std::string_view name, const List& values) {
    const auto channel = _channels.find(nameHash(name));
    if (channel == _channels.end()) return List();
    const ListenerInfo& listener = *channel->second.first;
    if (!listener.shoutValues) throw std::invalid_argument(fmt::format("\"{}\" cannot be shouted by name", name));
    return listener.shoutValues(listener.message, values);
}

int Bus::listenerCount(std::string_view name) const {
    const auto channel = _channels.find(nameHash(name));
    // Rounds stay when their listeners leave, so this number never falls.
    return channel == _channels.end() ? -1 : static_cast<int>(channel->second.numbered.size()) - 1;
}

Value Bus::call(const Listeners& listeners, lkShoutEvent event) {
    // Cuts the stack back to where this call began, even on an exception, so that an outer shout
    // finds its own receivers untouched.
    const struct Unwind {
        Listeners& receivers;
        std::size_t begin;
        ~Unwind() { receivers.resize(begin); }
    } unwind{_receivers, _receivers.size()};
    // A copy, so listeners that come or go during the call do not disturb it. One removed
    // meanwhile is still called, so its object must exist until the shout is over.
    _receivers.insert(_receivers.end(), listeners.begin(), listeners.end());

    const Arguments args = event.args;
    Replies& replies = event.replies;
    // By index: a nested shout may move the storage.
    for (std::size_t i = unwind.begin, end = _receivers.size(); i < end; ++i) {
        const Listener receiver = _receivers[i];
        lkObject& object = *receiver.object;
        // One listener that fails must not keep the message from those after it.
        host::guarded([&] {
            replies.add(object.released() ? deliverToReleased(object, *receiver.info, args)
                                          : deliver(object, *receiver.info, args));
        });
    }
    return std::move(replies).answer();
}

Value shoutByName(std::string_view name, const List& values) { return Bus::that().shout(name, values); }

} // namespace lumenkit
