/*
 * Opens an analytics session at setup and forwards logged events to it. On Android, leaving or
 * closing the app ends the session and the next activation opens another, using the key kept from
 * setup.
 */
#include "lumenkit/plugins/flurry/lkFlurryPlugin.h"

#include "host/services/DeviceServices.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {
namespace {

host::Analytics& analytics() { return hostServices().analytics(); }

bool onAndroid() { return lk::platform().supports("android"); }

} // namespace

void lkFlurryPlugin::declare(Type<lkFlurryPlugin>& type) {
    type.listen(msg::activateApp, &lkFlurryPlugin::activateApp);
    type.listen(msg::deactivateApp, &lkFlurryPlugin::endSession);
    type.listen(msg::exitApp, &lkFlurryPlugin::endSession);
    type.listen(msg::logEvent, &lkFlurryPlugin::logEvent);
}

bool lkFlurryPlugin::setup(const std::string& apiKey) {
    analytics().setAppVersion(lk::app().version());
    _id = apiKey;
    analytics().startSession(_id);
    // Elsewhere the lock is never lifted, so activateApp() does nothing there and setup's session
    // is the only one started here.
    if (onAndroid()) delayF(1, &lkFlurryPlugin::unlock);
    return true;
}

void lkFlurryPlugin::activateApp() {
    if (!_locked) analytics().startSession(_id);
}

void lkFlurryPlugin::endSession() {
    // Serves both deactivation and exit.
    if (onAndroid()) analytics().endSession();
}

void lkFlurryPlugin::logEvent(std::string_view id, const Record& data) { analytics().logEvent(std::string(id), data); }

} // namespace lumenkit
