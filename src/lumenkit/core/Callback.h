#pragma once

#include <functional>
#include <string>

#include "lumenkit/core/lkCreation.h"

namespace lumenkit {
namespace detail {

/// An argument that is kept for later: an object by link, a view of text by copy, anything else by value.
template <class Given>
auto kept(Given&& given) {
    using Plain = std::remove_cvref_t<Given>;
    if constexpr (std::is_base_of_v<lkCreation, Plain>) {
        return Link<std::remove_reference_t<Given>>(given);
    } else if constexpr (std::is_same_v<Plain, std::string_view>) {
        return std::string(given);
    } else {
        return std::forward<Given>(given);
    }
}

} // namespace detail

/// A later call of one of the owner's methods. Whoever holds it must drop it when the owner is released.
template <MemberFunction Pointer, class... Given>
std::function<void()> bindMethod(lkCreation& owner, Pointer method, Given&&... given) {
    return [&self = dynamic_cast<ClassOf<Pointer>&>(owner), method,
            ... args = detail::kept(std::forward<Given>(given))]() mutable { (self.*method)(args...); };
}

} // namespace lumenkit
