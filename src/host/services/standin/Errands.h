#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/runtime/Signal.h"

namespace host {

/// What the stand-ins have under way: calls put off until the next update, and work that nobody else waits for.
class Errands {
public:
    Connection defer(std::function<void()> call);
    /// Keeps the work wanted until it is done.
    void keep(Connection work);
    void post(std::function<void()> call) { keep(defer(std::move(call))); }

    void update();

private:
    struct Deferred {
        std::function<void()> call;
        std::shared_ptr<bool> wanted;
    };

    std::vector<Deferred> _deferred;
    std::vector<Connection> _kept;
};

} // namespace host
