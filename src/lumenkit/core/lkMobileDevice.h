#pragma once

#include "lumenkit/core/lkPlatform.h"

namespace lumenkit {

/// Adds deep links, touch input and changes of orientation.
class lkMobileDevice : public lkRuntimePlatform {
public:
    /// The last link that the app was invoked with.
    const std::string& deepLink() const { return _deepLink; }

protected:
    void onCreate() override;

private:
    void onInvoke(const std::vector<std::string>& arguments);
    void onReorient();

    std::string _deepLink;
    std::string _orientation;
    host::Connection _invoked, _resized;
};

/// Keeps the screen awake while the app is in front, and announces the app's exit.
class lkAndroidDevice final : public lkMobileDevice {
public:
    static void declare(Type<lkAndroidDevice>& type);

    void reducePerformance() override;
    void increasePerformance() override;

private:
    void onCreate() override;
    void activateApp();
    void deactivateApp();

    host::Connection _exiting;
};

} // namespace lumenkit
