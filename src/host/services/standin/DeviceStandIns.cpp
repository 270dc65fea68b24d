/*
 * Provides network status, analytics, device ids and notifications on a desktop, on top of the
 * host. The network and notification classes work by polling: their `update` has to be called
 * regularly and emits their signals, except for `selected`, which comes from the host's callback.
 * Analytics and ids do their work inside the call.
 */
#include "host/services/standin/DeviceStandIns.h"

#include <fmt/format.h>

#include "host/runtime/Clock.h"
#include "host/runtime/Host.h"
#include "host/runtime/Random.h"
#include "host/runtime/Stores.h"

namespace host {
namespace {

constexpr double probeIntervalMs = 2000;
constexpr const char* deviceStore = "host.device";

std::string anyServiceUrl(const Record& settings) {
    for (const char* name : {"backendUrl", "socialUrl", "reportUrl", "adsUrl", "analyticsUrl"}) {
        if (!settings.get(name).text().empty()) return settings.get(name).text();
    }
    return {};
}

} // namespace

// `probe` reads `_host` and `_url`, so `_reachable` has to stay declared after them.
NetworkStandIn::NetworkStandIn(Host& host) : _host(host), _url(anyServiceUrl(host.settings())), _reachable(probe()) {}

bool NetworkStandIn::probe() const { return !_url.empty() && _host.hasRouteTo(_url); }

void NetworkStandIn::update() {
    if (_host.clock().elapsedMs() < _probedAtMs + probeIntervalMs) return;
    _probedAtMs = _host.clock().elapsedMs();
    // The new state is stored before the signal, so a listener that asks `reachable` gets it.
    if (const bool now = probe(); std::exchange(_reachable, now) != now) changed.emit();
}

// The stand-in server serves one app, so the key stays here.
void AnalyticsStandIn::startSession(const std::string& /*apiKey*/) {
    // The flag is set first because `logEvent` drops everything outside a session; `endSession`
    // logs before clearing it for the same reason.
    if (std::exchange(_inSession, true)) return;
    logEvent("session_start", {{"appVersion", _appVersion}});
}

void AnalyticsStandIn::endSession() {
    logEvent("session_end", {});
    _inSession = false;
}

void AnalyticsStandIn::logEvent(const std::string& name, const Record& parameters) {
    if (_inSession) _link.log("/events", name, parameters);
}

std::string DeviceIdsStandIn::storedId(std::string_view name) {
    Value& id = _host.stores().data(deviceStore)[name];
    if (id.text().empty()) {
        // Drawn in its own statement, as C++ does not fix the order in which arguments are
        // evaluated.
        const std::uint64_t high = _host.random().bits();
        id = fmt::format("{:016x}{:016x}", high, _host.random().bits());
        _host.stores().flush(deviceStore);
    }
    return id.text();
}

void NotificationsStandIn::schedule(const Notification& notification) {
    cancel(notification.id);
    // By the wall clock, which also counts the time that the computer sleeps.
    _scheduled[notification.id] = {notification, _host.clock().wallMs() + notification.delaySeconds * 1000};
}

void NotificationsStandIn::cancel(int id) {
    _scheduled.erase(id);
    _showing.erase(id);
}

void NotificationsStandIn::cancelAll() {
    _scheduled.clear();
    _showing.clear();
}

void NotificationsStandIn::update() {
    // Finds the lowest id that is due, not the earliest time. One is shown per call, and the
    // others wait for the next.
    const auto due = std::ranges::find_if(
        _scheduled, [&](const auto& entry) { return entry.second.dueWallMs <= _host.clock().wallMs(); });
    if (!_registered || due == _scheduled.end()) return;

    const int id = due->first;
    _showing[id] = _host.notify(due->second.notification.body, [this, id] { selected.emit(id); });
    // Erased before the signal, so that a listener may schedule the same id again.
    _scheduled.erase(due);
    displayed.emit(id);
}

} // namespace host
