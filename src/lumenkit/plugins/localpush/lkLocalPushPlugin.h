#pragma once

#include "lumenkit/core/lkApp.h"

namespace lumenkit {

namespace msg {
/// The app is leaving for the background: now is the time for "createNotification".
inline constexpr Message<> setNotifications{"setNotifications"};
/// The text, the delay in seconds. It replaces the one before.
inline constexpr Message<std::string_view, double> createNotification{"createNotification"};
inline constexpr Message<> notificationSelected{"notificationSelected"};
} // namespace msg

/// The one notification that calls the player back. It is pending only while the app is in the background.
class lkLocalPushPlugin final : public lkObject, public IPlugin {
public:
    static void declare(Type<lkLocalPushPlugin>& type);

    bool setup();

private:
    void onRelease() override;

    void cancelAll();
    void deactivateApp();
    void createNotification(std::string_view text, double delaySeconds);
    void onSelected(int id);
    /// Calls the extension if there is one; its errors are only logged.
    void withExtension(auto call) const;

    host::Connection _displayed, _selected;
};

} // namespace lumenkit
