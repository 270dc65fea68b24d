#pragma once

#include <map>

#include "host/services/DeviceServices.h"
#include "host/services/standin/ServiceLink.h"

namespace host {

class NetworkStandIn final : public NetworkInfo {
public:
    explicit NetworkStandIn(Host& host);

    bool supported() const override { return true; }
    bool reachable() const override { return _reachable; }
    bool onMobileNetwork() const override { return false; }

    void update();

private:
    bool probe() const;

    Host& _host;
    /// One of the services' addresses, which all lead to one server.
    std::string _url;
    bool _reachable;
    double _probedAtMs = 0;
};

class AnalyticsStandIn final : public Analytics {
public:
    AnalyticsStandIn(Host& host, Errands& errands) : _link(host, errands, "analyticsUrl") {}

    void setAppVersion(const std::string& version) override { _appVersion = version; }
    void startSession(const std::string& apiKey) override;
    void endSession() override;
    void logEvent(const std::string& name, const Record& parameters) override;

private:
    ServiceLink _link;
    std::string _appVersion;
    bool _inSession = false;
};

/// Random ids, made on first use and kept.
class DeviceIdsStandIn final : public DeviceIds {
public:
    explicit DeviceIdsStandIn(Host& host) : _host(host) {}

    std::string advertiserId() override { return storedId("advertiser"); }
    std::string vendorId() override { return storedId("vendor"); }

private:
    std::string storedId(std::string_view name);

    Host& _host;
};

/// Shows each notification through the host when its time comes, so only while the program runs.
class NotificationsStandIn final : public LocalNotifications {
public:
    explicit NotificationsStandIn(Host& host) : _host(host) {}

    bool supported() const override { return true; }
    void registerApp() override { _registered = true; }
    void schedule(const Notification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;
    /// A desktop has no badge.
    void setBadgeNumber(int /*number*/) override {}

    void update();

private:
    struct Scheduled {
        Notification notification;
        double dueWallMs = 0;
    };

    Host& _host;
    bool _registered = false;
    std::map<int, Scheduled> _scheduled;
    std::map<int, Connection> _showing;
};

} // namespace host
