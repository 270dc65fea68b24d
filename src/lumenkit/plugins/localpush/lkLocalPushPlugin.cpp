/*
 * Keeps a single reminder scheduled while the app is in the background. On deactivation it clears
 * the old one and shouts `setNotifications`; whoever listens can answer with `createNotification`,
 * and activation cancels it again. Every call to the notification service goes through
 * `withExtension`, so a platform without support simply skips them.
 */
#include "lumenkit/plugins/localpush/lkLocalPushPlugin.h"

#include "host/services/DeviceServices.h"
#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {

using Notifications = host::LocalNotifications;

void lkLocalPushPlugin::declare(Type<lkLocalPushPlugin>& type) {
    type.listen(msg::activateApp, &lkLocalPushPlugin::cancelAll);
    type.listen(msg::deactivateApp, &lkLocalPushPlugin::deactivateApp);
    type.listen(msg::createNotification, &lkLocalPushPlugin::createNotification);
}

void lkLocalPushPlugin::withExtension(auto call) const {
    Notifications& notifications = hostServices().notifications();
    try {
        // The support check stands inside the try as well, so an exception from it is logged and
        // does not reach the caller.
        if (notifications.supported()) call(notifications);
    } catch (const std::exception& error) {
        log("ERROR:", error.what());
    }
}

bool lkLocalPushPlugin::setup() {
    withExtension([this](Notifications& notifications) {
        // The handlers are connected before `registerApp`, so that nothing signalled during
        // registration is missed.
        _displayed = notifications.displayed.connect([this](int) { log("notification displayed"); });
        _selected = notifications.selected.connect([this](int id) { onSelected(id); });
        notifications.registerApp();
    });
    // Clears what an earlier run may have left pending. Setup succeeds even where notifications
    // are not supported.
    cancelAll();
    return true;
}

void lkLocalPushPlugin::onRelease() {
    // Both handlers capture `this` and must not be called once the object is released.
    _displayed.disconnect();
    _selected.disconnect();
}

void lkLocalPushPlugin::cancelAll() {
    withExtension([](Notifications& notifications) {
        notifications.cancelAll();
        notifications.setBadgeNumber(0);
    });
}

void lkLocalPushPlugin::deactivateApp() {
    // This has to come before the message: listeners schedule the new notification during the
    // shout, and cancelling afterwards would delete it.
    cancelAll();
    shout(msg::setNotifications);
}

void lkLocalPushPlugin::createNotification(std::string_view text, double delaySeconds) {
    log("setting return notification");
    const std::string words(text);
    withExtension([&](Notifications& notifications) {
        // The id is fixed at 1, as there is only one notification at a time. A delay of 3600 means
        // one hour after this call.
        notifications.schedule({.id = 1,
                                .tickerText = words,
                                .title = words,
                                .body = words,
                                .alertAction = "play",
                                .count = 1,
                                .delaySeconds = delaySeconds});
    });
}

void lkLocalPushPlugin::onSelected(int id) {
    log("notification selected");
    // Listeners hear of the selection before the notification is cancelled and the badge cleared.
    shout(msg::notificationSelected);
    withExtension([id](Notifications& notifications) {
        notifications.cancel(id);
        notifications.setBadgeNumber(0);
    });
}

} // namespace lumenkit
