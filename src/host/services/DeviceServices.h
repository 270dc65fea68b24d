#pragma once

#include <string>

#include "host/runtime/Geometry.h"
#include "host/runtime/Signal.h"
#include "host/runtime/Value.h"

// The small services of a phone. Their events come in a later frame, never inside a call.

namespace host {

class Interstitials {
public:
    enum class Event { cached, shown, dismissed, failedToLoad };

    virtual ~Interstitials() = default;

    virtual void init(const std::string& appId, const std::string& appSignature) = 0;
    virtual bool isCached(const std::string& place) const = 0;
    virtual void cache(const std::string& place) = 0;
    /// Uses up the ad cached for the place.
    virtual void show(const std::string& place) = 0;

    /// What happened, and at which place.
    Signal<Event, const std::string&> events;
};

class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;

    virtual bool supported() const = 0;
    /// False while the build settings name no service.
    virtual bool reachable() const = 0;
    virtual bool onMobileNetwork() const = 0;

    Signal<> changed;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void setAppVersion(const std::string& version) = 0;
    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
    /// Dropped outside a session.
    virtual void logEvent(const std::string& name, const Record& parameters) = 0;
};

class RatingDialog {
public:
    /// `displayed`, then one of the others.
    enum class Event { displayed, cancelled, rate, later, decline };

    virtual ~RatingDialog() = default;

    virtual bool supported() const = 0;
    virtual std::string version() const = 0;
    virtual std::string state() const = 0;
    /// Whether `countLaunch` may bring the dialog up by itself.
    virtual void setAutoPrompt(bool on) = 0;
    virtual void setApplicationId(const std::string& id, const std::string& platform) = 0;
    virtual void countLaunch() = 0;

    virtual void setTitle(const std::string& title) = 0;
    virtual void setMessage(const std::string& message) = 0;
    virtual void setLabels(const std::string& rate, const std::string& decline, const std::string& later) = 0;
    virtual void show() = 0;
    /// Closes the dialog without an event.
    virtual void dispose() = 0;

    Signal<Event> events;
};

class DeviceIds {
public:
    virtual ~DeviceIds() = default;

    virtual std::string advertiserId() = 0;
    virtual std::string vendorId() = 0;
};

class LocalNotifications {
public:
    struct Notification {
        int id = 0;
        std::string tickerText;
        std::string title;
        std::string body;
        std::string alertAction;
        int count = 0;
        double delaySeconds = 0;
        std::string data;
    };

    virtual ~LocalNotifications() = default;

    virtual bool supported() const = 0;
    /// Nothing is shown until the app has registered.
    virtual void registerApp() = 0;
    /// Replaces the one with the same id.
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;

    /// Each with the notification's id. These two also come while the app is in the background.
    Signal<int> displayed;
    Signal<int> selected;
};

/// The store's +1 button, over everything on the stage.
class PlusOneButton {
public:
    virtual ~PlusOneButton() = default;

    /// With an empty address there is nothing to recommend, and the button does not show.
    virtual void init(const std::string& storePageUrl) = 0;
    /// The top left corner, in stage pixels.
    virtual void moveTo(Point position) = 0;
};

} // namespace host
