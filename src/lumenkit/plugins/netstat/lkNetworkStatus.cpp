/*
 * Offers the device's connection state as the global "netstat" and shouts a message whenever it
 * changes. State is not stored here: `online` and `wifi` ask the host service on each call.
 */
#include "lumenkit/plugins/netstat/lkNetworkStatus.h"

#include <fmt/format.h>

#include "host/services/DeviceServices.h"
#include "lumenkit/lkShortStack.h"
#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {

bool lkNetworkStatus::setup() {
    host::NetworkInfo& network = hostServices().network();
    if (!network.supported()) {
        log("not supported on this platform (not android or ios!)");
        // The plugin still counts as set up, but neither the global nor the change handler exists
        // then.
        return true;
    }
    makeGlobal("netstat", *this);
    _changes = network.changed.connect([this] { onChange(); });
    return true;
}

bool lkNetworkStatus::online() const { return hostServices().network().reachable(); }

// Anything reachable that is not a mobile network counts, so a wired connection also answers true.
bool lkNetworkStatus::wifi() const { return online() && !hostServices().network().onMobileNetwork(); }

void lkNetworkStatus::onChange() {
    shout(msg::deviceNetworkStatusChanged);
    const std::string status = fmt::format("NetInfo Status Changed. Online: {}, Wi-Fi: {}", online(), wifi());
    log(status);
    // The toast appears only when `DEBUG()` holds; the message and the log line come in any case.
    if (!DEBUG()) return;
    auto& toast = create<lkShortStack>();
    toast.setup(status, 7000);
    toast.tag("netinfo_toast");
}

} // namespace lumenkit
