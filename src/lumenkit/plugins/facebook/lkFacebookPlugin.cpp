/*
 * Setup makes the connector, and the debug flag lives in per-app state.
 */
#include "lumenkit/plugins/facebook/lkFacebookPlugin.h"

#include "lumenkit/plugins/facebook/FacebookConnect.h"

namespace lumenkit {
namespace {

struct DebugMode {
    bool on = false;
};

} // namespace

bool& lkFacebookPlugin::debugMode() { return perApp<DebugMode>().on; }

bool lkFacebookPlugin::setup(const std::string& applicationID, bool debug) {
    // Only ever switches on: a later setup without `debug` leaves the flag as it was.
    if (debug) debugMode() = true;
    logColor(0x4964A1, "4.4.0");
    create<FacebookConnect>().setup(applicationID);
    return true;
}

} // namespace lumenkit
