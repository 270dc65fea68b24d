#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for 0 to count - 1 on whatever cores are idle, and rethrows the first failure. Calls may nest.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
