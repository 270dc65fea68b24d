#pragma once

#include "lumenkit/core/Bus.h"
#include "lumenkit/core/TypeInfo.h"
#include "lumenkit/core/lkFactory.h"

namespace lumenkit {

class lkAction;

/// The table in which a class lists what the framework may call on it:
///
///     static void declare(Type<GameMoves>& type);
///
/// An object answers to the tables of its class and of all its bases; to replace a base's entry, make that method
/// virtual. A method may leave out trailing arguments that it has no use for.
template <class T>
class Type {
public:
    class State {
    public:
        explicit State(StateInfo& info) : _info(info) {}

        /// States of one group exclude each other; the default group is "main".
        State& group(std::string_view name) {
            _info.group = name;
            return *this;
        }
        State& onStart(MemberFunction auto method) { return set(_info.onStart, method); }
        State& onRestart(MemberFunction auto method) { return set(_info.onRestart, method); }
        State& onStop(MemberFunction auto method) { return set(_info.onStop, method); }
        State& onRender(MemberFunction auto method) { return set(_info.onRender, method); }
        State& onUpdate(MemberFunction auto method) { return set(_info.onUpdate, method); }
        State& onLateUpdate(MemberFunction auto method) { return set(_info.onLateUpdate, method); }

        /// Answers a message relayed to the state.
        template <class... Args>
        State& on(const Message<Args...>& message, MemberFunction auto method) {
            _info.relayed.push_back({message, own<Args...>(method), detail::valuesCall<Args...>()});
            return *this;
        }

    private:
        State& set(Method& callback, MemberFunction auto method) {
            callback = own<>(method);
            return *this;
        }

        StateInfo& _info;
    };

    /// Hears a message on the bus from creation to release. What the method returns is its reply.
    template <class... Args>
    void listen(const Message<Args...>& message, MemberFunction auto method) {
        listenInRound(-1, message, method);
    }
    /// A numbered listener: rounds 0, 1, 2 ... hear a message before its plain listeners do.
    template <class... Args>
    void listenInRound(int number, const Message<Args...>& message, MemberFunction auto method) {
        static_assert(std::is_base_of_v<IListener, T>, "only an IListener hears the bus");
        info().listeners.push_back({message, own<Args...>(method), number, dynamicShout<Args...>()});
    }
    /// Hears a message on the bus only to relay it to the running states.
    template <class... Args>
    void relay(const Message<Args...>& message) {
        static_assert(std::is_base_of_v<IListener, T>, "only an IListener hears the bus");
        info().listeners.push_back({message, {}, -1, dynamicShout<Args...>()});
    }

    /// Answers a hook that something this object created tells it.
    template <class... Args>
    void on(const Hook<Args...>& hook, MemberFunction auto method) {
        info().hooks.push_back({hook, own<Args...>(method)});
    }

    /// Every state is declared, also one without callbacks.
    State state(std::string_view name) { return State(info().addState(name)); }

    /// Runs when an action of that name performs. Also for "name_complete", "name_permissionChange" and
    /// "permissionChange".
    void action(std::string_view name, MemberFunction auto method) {
        info().actions.push_back({std::string(name), own<lkAction&>(method)});
    }

    /// Lets `callMethod` find a method by a name that is known only at run time, such as a clip's label.
    void method(std::string_view name, MemberFunction auto method) {
        info().methods.push_back({std::string(name), Method::takingValues(checked(method))});
    }

private:
    explicit Type(TypeInfo& info) : _info(info) {}

    // Mentioning `enrolled` is what makes the program enrol T before main.
    TypeInfo& info() {
        static_cast<void>(enrolled);
        return _info;
    }

    template <MemberFunction Pointer>
    static Pointer checked(Pointer method) {
        static_assert(std::is_base_of_v<ClassOf<Pointer>, T>, "the method belongs to another class");
        return method;
    }

    template <class... Args>
    static Method own(MemberFunction auto method) {
        return Method::taking<Args...>(checked(method));
    }

    static bool appliesTo(const lkElement& object) { return dynamic_cast<const T*>(&object) != nullptr; }
    static void declareInto(TypeInfo& info) {
        Type type(info);
        T::declare(type);
    }

    static inline const bool enrolled = detail::enrol({&typeid(T), &appliesTo, &declareInto});

    TypeInfo& _info;
};

} // namespace lumenkit
