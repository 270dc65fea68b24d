#pragma once

#include <cstdint>

#include "host/runtime/Bitmap.h"
#include "host/runtime/Host.h"

namespace host {

struct HeadlessOptions {
    Launch launch;
    std::uint64_t seed = 1;
    /// Off: no graphics context, and no picture is decoded. The app behaves the same.
    bool draws = false;
    /// On: sound is decoded, and can be heard through `mixer().output()->render`.
    bool mixesSound = false;
    /// Off: answers arrive in real time, as on the desktop, and a run can no longer be replayed.
    bool waitsForWork = true;
};

/// A host without a window, on a clock that moves only with its frames. A run is a function of its seed, its stores
/// and its input, which goes straight to `stage()`.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options = {});

    /// Only the last of them is drawn. While the app is in the background, time passes and answers arrive.
    void runFrames(int count = 1);
    void activate();
    void deactivate();
    /// Ends the app the ordinary way.
    void exit() { announceExit(); }

    /// Moves the wall clock, also backwards.
    void skipWallClock(double ms);
    void setNetworkUp(bool up) { _networkUp = up; }
    /// The stage as it is now; empty without drawing.
    Bitmap screenshot();

    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    /// The text of the notification that is showing; empty if none is.
    std::string notification() const;
    /// Returns to the app by way of the notification.
    void selectNotification();

    Connection notify(const std::string& text, std::function<void()> selected) override;
    bool hasRouteTo(const std::string& /*url*/) const override { return _networkUp; }

private:
    static Setup setUp(HeadlessOptions options);
    bool showUrl(const std::string& url) override;

    std::vector<std::string> _openedUrls;
    std::string _notification;
    Signal<> _notificationSelected;
    bool _networkUp = true;
};

} // namespace host
