#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Asks until the answer is yes. The limit is there only so that a broken test ends.
template <class Condition>
[[nodiscard]] bool eventually(Condition holds) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + 60s;
    while (!holds()) {
        if (steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace support
