#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace lumenkit {

/// The addresses of a call's arguments, whose types both ends know from the message.
using Arguments = void* const*;

constexpr std::uint64_t nameHash(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return hash;
}

/// What is left of a message when its argument types are forgotten.
struct MessageID {
    std::string_view name;
    std::uint64_t hash;
    const std::type_info* signature;
};

namespace detail {

template <class T>
constexpr bool omittable = std::is_pointer_v<T>;
template <class T>
constexpr bool omittable<std::optional<T>> = true;

template <class Given, class Wanted>
constexpr bool passable = std::is_convertible_v<Given, Wanted> &&
                          !(std::is_floating_point_v<std::remove_cvref_t<Given>> && std::is_integral_v<Wanted>)&&!(
                              std::is_pointer_v<std::decay_t<Given>> && std::is_same_v<Wanted, bool>);

template <class Givens, class Wanteds>
constexpr bool fits = false;
template <class... Wanted>
constexpr bool fits<void(), void(Wanted...)> = (omittable<Wanted> && ...);
template <class G, class... Given, class W, class... Wanted>
constexpr bool fits<void(G, Given...), void(W, Wanted...)> = passable<G, W>&& fits<void(Given...), void(Wanted...)>;

} // namespace detail

/// A name with its argument types. Trailing optionals and pointers may be left out of a call.
template <class... Args>
struct NamedCall : MessageID {
    constexpr explicit NamedCall(std::string_view name) : MessageID{name, nameHash(name), &typeid(NamedCall)} {}

    template <class... Given>
    static constexpr bool accepts = detail::fits<void(Given&&...), void(Args...)>;

    /// Converts the arguments and hands their addresses to `deliver`.
    template <class Deliver, class... Given>
    static decltype(auto) pack(Deliver deliver, Given&&... given) {
        if constexpr (sizeof...(Given) < sizeof...(Args)) {
            using Omitted = std::tuple_element_t<sizeof...(Given), std::tuple<Args...>>;
            return pack(deliver, std::forward<Given>(given)..., Omitted{});
        } else {
            return [&](Args... args) {
                const std::array<void*, sizeof...(Args)> addresses{
                    const_cast<void*>(static_cast<const void*>(std::addressof(args)))...};
                return deliver(addresses.data());
            }(std::forward<Given>(given)...);
        }
    }
};

/// Shouted to every listener on the bus, or relayed to an object's running states. Declared in a `msg` namespace.
template <class... Args>
struct Message : NamedCall<Args...> {
    using NamedCall<Args...>::NamedCall;
};

/// Told to one object, usually the teller's creator, which may ignore it. Declared in a `hook` namespace.
template <class... Args>
struct Hook : NamedCall<Args...> {
    using NamedCall<Args...>::NamedCall;
};

} // namespace lumenkit
