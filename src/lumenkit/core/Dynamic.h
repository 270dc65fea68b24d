#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "host/runtime/Value.h"

namespace lumenkit {

using host::List;
using host::Record;
using host::Value;

class lkCreation;

/// A value that refers to an object for as long as the object lives.
Value reference(lkCreation& object);
/// The object that a value refers to, or null.
lkCreation* referent(const Value& value);
template <class T>
T* referent(const Value& value) {
    return dynamic_cast<T*>(referent(value));
}

/// Gathers what several objects answer to one call. A single reply costs no allocation.
class Replies {
public:
    /// None is no reply.
    void add(Value&& reply) {
        if (!reply.isNone()) keep(std::move(reply));
    }
    /// A single reply by itself; none or several as a list.
    Value answer() &&;

private:
    void keep(Value&& reply);

    Value _first;
    List _others;
};

namespace detail {

[[noreturn]] void throwWrongKind(const Value& value, const std::type_info& wanted);

template <class T>
constexpr bool isOptional = false;
template <class T>
constexpr bool isOptional<std::optional<T>> = true;

template <class T>
constexpr bool isDynamic =
    std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
    std::is_same_v<T, Value> || std::is_same_v<T, Record> || std::is_same_v<T, List>;
template <class T>
constexpr bool isDynamic<std::optional<T>> = isDynamic<T>;

/// An argument of a call made by name; throws when the value is of another kind.
template <class T>
T fromValue(const Value& value) {
    if constexpr (isOptional<T>) {
        return value.isNone() ? T() : T(fromValue<typename T::value_type>(value));
    } else if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.isFlag()) return value.flag();
        } else if constexpr (std::is_integral_v<T>) {
            if (value.isNumber()) return static_cast<T>(value.integer());
        } else if constexpr (std::is_floating_point_v<T>) {
            if (value.isNumber()) return static_cast<T>(value.number());
        } else if constexpr (std::is_same_v<T, Record>) {
            if (value.isRecord()) return value.record();
        } else if constexpr (std::is_same_v<T, List>) {
            if (value.isList()) return value.list();
        } else {
            if (value.isText()) return value.text();
        }
        throwWrongKind(value, typeid(T));
    }
}

const Value& argumentAt(const List& values, std::size_t index);

} // namespace detail
} // namespace lumenkit
