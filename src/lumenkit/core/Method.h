#pragma once

#include <array>
#include <cstring>
#include <tuple>
#include <utility>

#include "lumenkit/core/Dynamic.h"
#include "lumenkit/core/Message.h"

namespace lumenkit {

class lkElement;

template <class Pointer>
struct MemberTraits;
template <class R, class C, class... Params>
struct MemberTraits<R (C::*)(Params...)> {
    using Class = C;
    using Parameters = std::tuple<Params...>;
    static constexpr std::size_t arity = sizeof...(Params);
};
template <class R, class C, class... Params>
struct MemberTraits<R (C::*)(Params...) const> : MemberTraits<R (C::*)(Params...)> {};

template <class Pointer>
concept MemberFunction = std::is_member_function_pointer_v<Pointer>;

template <MemberFunction Pointer>
using ClassOf = typename MemberTraits<Pointer>::Class;

/// What a call gives back to a caller that does not know its type: the result if a value can hold it, else none.
template <class Call>
Value answerOf(Call&& call) {
    if constexpr (std::is_convertible_v<decltype(call()), Value>) {
        return call();
    } else {
        call();
        return {};
    }
}

/// Tells one member function from another, whatever their types.
class MethodKey {
public:
    MethodKey() = default;
    template <MemberFunction Pointer>
    MethodKey(Pointer pointer) : _type(&typeid(Pointer)) {
        static_assert(sizeof pointer <= sizeof _bytes);
        std::memcpy(_bytes.data(), &pointer, sizeof pointer);
    }

    template <MemberFunction Pointer>
    Pointer as() const {
        Pointer pointer;
        std::memcpy(&pointer, _bytes.data(), sizeof pointer);
        return pointer;
    }

    bool empty() const { return !_type; }
    friend bool operator==(const MethodKey&, const MethodKey&) = default;

private:
    const std::type_info* _type = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

/// A member function with its type forgotten, once the compiler has checked it against the arguments it will get.
class Method {
public:
    Method() = default;

    /// The function may leave out trailing arguments that it has no use for.
    template <class... Args, MemberFunction Pointer>
    static Method taking(Pointer pointer) {
        constexpr std::size_t arity = MemberTraits<Pointer>::arity;
        static_assert(arity <= sizeof...(Args), "the method wants more arguments than it will be given");
        return {pointer, typedThunk<Pointer, std::tuple<Args...>>(std::make_index_sequence<arity>())};
    }

    /// Its one argument is a `List`, converted to the function's parameters when it is called.
    template <MemberFunction Pointer>
    static Method takingValues(Pointer pointer) {
        return {pointer, dynamicThunk<Pointer>(std::make_index_sequence<MemberTraits<Pointer>::arity>())};
    }

    explicit operator bool() const { return _thunk != nullptr; }
    /// An empty method answers none.
    Value operator()(lkElement& self, Arguments args = nullptr) const {
        return _thunk ? _thunk(_key, self, args) : Value();
    }

private:
    using Thunk = Value (*)(const MethodKey&, lkElement&, Arguments);

    Method(MethodKey key, Thunk thunk) : _key(key), _thunk(thunk) {}

    template <class Pointer, class Args, std::size_t... I>
    static Thunk typedThunk(std::index_sequence<I...>) {
        using Parameters = typename MemberTraits<Pointer>::Parameters;
        static_assert((detail::passable<std::tuple_element_t<I, Args>&, std::tuple_element_t<I, Parameters>> && ...),
                      "the method's parameters do not match the arguments it will be given");
        return [](const MethodKey& key, lkElement& self, [[maybe_unused]] Arguments args) {
            return answerOf([&]() -> decltype(auto) {
                return (static_cast<ClassOf<Pointer>&>(self).*key.as<Pointer>())(
                    *static_cast<std::remove_reference_t<std::tuple_element_t<I, Args>>*>(args[I])...);
            });
        };
    }

    template <class Pointer, std::size_t... I>
    static Thunk dynamicThunk(std::index_sequence<I...>) {
        using Parameters = typename MemberTraits<Pointer>::Parameters;
        return [](const MethodKey& key, lkElement& self, Arguments args) {
            [[maybe_unused]] const List& values = *static_cast<const List*>(args[0]);
            return answerOf([&]() -> decltype(auto) {
                return (static_cast<ClassOf<Pointer>&>(self).*
                        key.as<Pointer>())(detail::fromValue<std::remove_cvref_t<std::tuple_element_t<I, Parameters>>>(
                    detail::argumentAt(values, I))...);
            });
        };
    }

    MethodKey _key;
    Thunk _thunk = nullptr;
};

} // namespace lumenkit
