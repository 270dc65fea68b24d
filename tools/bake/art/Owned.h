#pragma once

#include <memory>

namespace bake {

/// Owns an object of a C library, and hands it to `release` in the end.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

} // namespace bake
