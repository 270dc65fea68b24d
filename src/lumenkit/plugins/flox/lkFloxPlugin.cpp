/*
 * Brings up the cloud client and then the session that works on its player. After that the plug-in
 * only forwards: app messages for events, errors, support requests and frame rate trouble become
 * entries in the backend's log.
 */
#include "lumenkit/plugins/flox/lkFloxPlugin.h"

#include "lumenkit/plugins/HostServices.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"

namespace lumenkit {

void lkFloxPlugin::declare(Type<lkFloxPlugin>& type) {
    type.listen(msg::logEvent, &lkFloxPlugin::logEvent);
    type.listen(msg::logErrorEvent, &lkFloxPlugin::logErrorEvent);
    type.listen(msg::supportRequest, &lkFloxPlugin::supportRequest);
    type.listen(msg::frameRateIssue, &lkFloxPlugin::frameRateIssue);
}

bool lkFloxPlugin::setup(const std::string& gameID, const std::string& gameKey, PlayerClass player) {
    host::CloudClient& cloud = hostServices().cloud();
    cloud.setPlayerClass(player);
    cloud.init(gameID, gameKey, lk::app().version());
    // Comes last, because the session reads the cloud's player as soon as it is created, which
    // needs the class and the game's keys in place.
    create<lkFloxSession>();
    return true;
}

void lkFloxPlugin::logEvent(std::string_view id, const Record& data) {
    hostServices().cloud().logEvent(std::string(id), data);
}

void lkFloxPlugin::logErrorEvent(std::string_view error, std::string_view message) {
    hostServices().cloud().logError(std::string(error), std::string(message));
}

void lkFloxPlugin::supportRequest() { hostServices().cloud().logWarning("support_request"); }

void lkFloxPlugin::frameRateIssue() { hostServices().cloud().logWarning("frame_rate_issue"); }

} // namespace lumenkit
