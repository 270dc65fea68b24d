#pragma once

#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

#include "lumenkit/core/Method.h"

namespace lumenkit {

/// Shouts a message whose arguments come as dynamic values.
using DynamicShout = Value (*)(const MessageID&, const List&);

/// Calls a method with arguments that come as dynamic values.
using ValuesCall = Value (*)(const Method&, lkElement&, const List&);

struct MessageMethod {
    MessageID message;
    Method method;
    /// Null when an argument cannot be given as a dynamic value.
    ValuesCall callValues = nullptr;
};

struct ListenerInfo {
    MessageID message;
    /// Empty for a listener that only relays the message to the running states.
    Method method;
    /// The round of a numbered listener, or -1.
    int number = -1;
    /// Null when an argument cannot be given as a dynamic value.
    DynamicShout shoutValues = nullptr;
};

struct NamedMethod {
    std::string name;
    Method method;
};

struct StateInfo {
    std::string name;
    std::string group = "main";
    Method onStart, onRestart, onStop, onRender, onUpdate, onLateUpdate;
    std::vector<MessageMethod> relayed;

    /// The callback ("onStart" ...) or the answer to a relayed message that `suffix` names; empty if undeclared.
    MessageMethod findMethod(std::string_view suffix) const;
};

/// All that a class and its bases have declared. Made once, when the first object of the class is.
struct TypeInfo {
    static TypeInfo& of(const lkElement& object);

    StateInfo* findState(std::string_view name);
    StateInfo& addState(std::string_view name);
    /// The action method whose name is `name` followed by `suffix`, or null.
    const Method* findAction(std::string_view name, std::string_view suffix = {}) const;
    const Method* findMethod(std::string_view name) const;

    std::string classID;
    std::string className;
    std::vector<ListenerInfo> listeners;
    std::vector<MessageMethod> hooks;
    std::vector<NamedMethod> actions;
    std::vector<NamedMethod> methods;
    /// A deque, so that running states can point into it.
    std::deque<StateInfo> states;
    /// Whether its objects register their listeners at creation.
    bool listener = false;
    /// Whether some action method follows permission changes; most classes can be skipped.
    bool watchesPermissions = false;
};

const Method* findMethod(const std::vector<MessageMethod>& methods, const MessageID& message);

/// The type's name as the source spells it.
std::string readableName(const std::type_info& type);
/// The name without its namespaces or package.
std::string_view unqualified(std::string_view name);

namespace detail {

template <class... Args, std::size_t... I>
ValuesCall valuesCall(std::index_sequence<I...>) {
    return [](const Method& method, lkElement& self, [[maybe_unused]] const List& values) {
        return [&](std::remove_cvref_t<Args>... args) {
            const std::array<void*, sizeof...(Args)> addresses{&args...};
            return method(self, addresses.data());
        }(fromValue<std::remove_cvref_t<Args>>(argumentAt(values, I))...);
    };
}

template <class... Args>
ValuesCall valuesCall() {
    if constexpr ((isDynamic<std::remove_cvref_t<Args>> && ...)) {
        return valuesCall<Args...>(std::index_sequence_for<Args...>());
    } else {
        return nullptr;
    }
}

/// One class's `declare`, and a test for the objects that it applies to.
struct Declaration {
    const std::type_info* type;
    bool (*appliesTo)(const lkElement&);
    void (*declare)(TypeInfo&);
};
bool enrol(Declaration declaration);

/// Gives a class the id "package::Name" in place of the one made from its folder. Answers the id.
std::string setPackage(const std::type_info& type, std::string_view package);

} // namespace detail
} // namespace lumenkit
