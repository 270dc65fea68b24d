/*
 * Runs put-off calls at the next update and lets go of kept work once it is no longer connected.
 */
#include "host/services/standin/Errands.h"

namespace host {

Connection Errands::defer(std::function<void()> call) {
    _deferred.push_back({std::move(call), std::make_shared<bool>(true)});
    return Connection(_deferred.back().wanted);
}

void Errands::keep(Connection work) { _kept.push_back(std::move(work)); }

void Errands::update() {
    // The list is taken out first, so a call deferred from within a call waits for the next
    // update.
    for (const Deferred& deferred : std::exchange(_deferred, {})) {
        if (std::exchange(*deferred.wanted, false)) guarded(deferred.call);
    }
    std::erase_if(_kept, [](const Connection& work) { return !work.connected(); });
}

} // namespace host
