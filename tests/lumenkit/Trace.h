#pragma once

#include <string>
#include <utility>

#include "lumenkit/core/PerApp.h"

namespace lumenkit {

/// The calls that a test's objects have noted, in order.
struct Trace {
    static void note(std::string_view call) {
        std::string& calls = perApp<Trace>().calls;
        calls.append(calls.empty() ? "" : " ").append(call);
    }
    static std::string take() { return std::exchange(perApp<Trace>().calls, {}); }

    std::string calls;
};

} // namespace lumenkit
