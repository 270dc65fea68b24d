/*
 * Turns logged events into stored reports and posts them in cycles, one cycle at a time. An event
 * enters the `waiting` queue, is saved at once and restarts a timer; when that runs out,
 * `_sendReports` begins a chain of states that obtains a session if there is none and then posts.
 * Reports move from `waiting` to `inFlight` for the request and on to `posted` when it succeeds;
 * otherwise they are put back. `_reporting` stays set for the whole cycle and has to be cleared
 * however it ends, or no later cycle can start.
 */
#include "lumenkit/plugins/nv/Snaglet.h"

#include "host/runtime/Clock.h"
#include "host/runtime/Host.h"
#include "host/runtime/Json.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/deviceid/lkDeviceID.h"
#include "lumenkit/utils/GUID.h"

namespace lumenkit {
namespace {

// Keys of the arrays in the saved store; under a new name, reports saved earlier would no longer
// be found.
constexpr std::string_view waiting = "reportQueue";
constexpr std::string_view inFlight = "reportingQueue";
constexpr std::string_view posted = "reportedQueue";

constexpr double firstCycleS = 5;
constexpr double quietS = 120;
/// Every move rewrites the whole store, so what will never be sent must not pile up.
constexpr std::ptrdiff_t entriesKept = 200;
constexpr int sessionExpired = 403;

struct BuildTag {
    std::string text;
};

} // namespace

// The state names are the strings that `queue` and `start` are given, so the two must change
// together.
void Snaglet::declare(Type<Snaglet>& type) {
    type.listen(msg::logComplexEvent, &Snaglet::logComplexEvent);
    type.listen(msg::deactivateApp, &Snaglet::deactivateApp);
    type.state("sendReports").onStart(&Snaglet::sendReports_onStart);
    type.state("postReports").onStart(&Snaglet::postReports_onStart);
    type.state("success");
    type.state("failed");
}

std::string& Snaglet::BUILD_TAG() { return perApp<BuildTag>().text; }

void Snaglet::onCreate() {
    _createdAtMs = lk::wallMs();
    _timeZone = host::Host::current().clock().timeZoneOffsetMinutes();
    if (const auto command = lkCommandManager::registerFunction("snaglet", [this](const Record&) { return sendNow(); }))
        command->addMan("Force reports to be sent.");
}

void Snaglet::setup(const std::string& applicationKey, const std::string& address, const std::string& storeName) {
    NVWebService::setup(applicationKey, address.empty() ? lk::settings().get("reportUrl").text() : address,
                        storeName.empty() ? "Snaglet" : storeName);
    // A queue that is made on first use saves the store, which must not happen while entries are between two queues.
    for (const std::string_view name : {waiting, inFlight, posted}) getArray(name);
    if (!_ready()) {
        describeDevice();
        _ready.set(true);
    }
    logQueueCounts();
    // Has to come after `describeDevice`: that logs an event, which would cancel a delay set
    // earlier.
    delayS(firstCycleS, &Snaglet::_sendReports);
}

void Snaglet::describeDevice() {
    const auto* ids = lk::globals().find<lkDeviceID>("deviceID");
    Record description{{"marketing", ids ? ids->advertiserID() : ""},
                       {"vendor", ids ? ids->vendorID() : ""},
                       {"device", getValue("guid", GUID::create())},
                       {"os", lk::platform().os()}};
    logComplexEvent("describe_device", description);
}

// Adds the common fields to the caller's own `data` and stores the result as JSON text. Each event
// starts the quiet time anew: with events at 0 s and 100 s, the timer runs out at 220 s, not at
// 120 s.
void Snaglet::logComplexEvent(std::string_view id, Record& data) {
    addCommonFields(data);
    getArray(waiting).emplace_back(Record{{"SchemaId", id}, {"Data", host::toJson(data)}});
    // Without an address no cycle ever empties this queue, so it is trimmed here, before the save.
    if (!hasAddress()) keepNewest(waiting);
    save();
    cancelDelays(&Snaglet::_sendReports);
    delayS(quietS, &Snaglet::_sendReports);
}

void Snaglet::addCommonFields(Record& data) {
    const lkApp& app = lk::app();
    // Made on demand, so the first event after `deactivateApp` opens a new user session.
    if (_userSessionID.empty()) _userSessionID = GUID::create();
    data["time"] = _createdAtMs;
    data["timeZone"] = _timeZone;
    data["userSessionID"] = _userSessionID;
    if (!app.version().empty()) data["version"] = app.version();
    if (!app.bundleid().empty()) data["bundle"] = app.bundleid();
    if (!BUILD_TAG().empty()) data["tag"] = BUILD_TAG();
    if (app.DEBUG()) data["debug"] = true;
    data[app.STAGING() ? "staging" : "production"] = true;
}

void Snaglet::deactivateApp() {
    dlog("clearing user session ID");
    _userSessionID.clear();
}

std::string Snaglet::sendNow() {
    _sendReports();
    return hasAddress() ? "Snaglet: Reports manually sent." : "Snaglet: No report address is set.";
}

void Snaglet::_sendReports() {
    if (_reporting || !hasAddress()) return;
    // Reset here and not in `beginCycle`, because the retry after an expired session passes
    // through there and would be granted again each time.
    _sessionRenewed = false;
    beginCycle();
}

void Snaglet::beginCycle() {
    // Recovers what an earlier run or an expired session left in `inFlight`.
    putBackUnsent();
    // With nothing to send, a placeholder event is posted instead. Logging it also restarts the
    // quiet timer.
    if (getArray(waiting).empty()) {
        Record nothing;
        logComplexEvent("empty_report", nothing);
    }
    _reporting = true;
    queue("sendReports", true);
    next();
}

void Snaglet::sendReports_onStart() {
    dlog("attempting to send queued reports");
    dlog(hasSession() ? "using existing session token" : "requesting new session token");
    if (!hasSession()) {
        queue("getPublicKey");
        queue("authenticate");
    }
    queue("postReports");
    next();
}

void Snaglet::postReports_onStart() {
    dlog("sending", getArray(waiting).size(), "reports");
    // Moved and saved before the request goes out: events logged meanwhile stay apart in
    // `waiting`, and after a restart the unsettled reports are still in `inFlight`, where
    // `beginCycle` picks them up.
    append(waiting, inFlight);
    save();
    postInSession(getArray(inFlight), std::bind_front(&Snaglet::onPosted, this));
}

void Snaglet::onPosted(const host::Response& response) {
    if (succeeded(response)) {
        dlog(getArray(inFlight).size(), "reports sent successfully");
        append(inFlight, posted);
        keepNewest(posted);
        return endCycle("success");
    }
    if (response.status == sessionExpired) {
        dlog("report failed");
        dlog("session token expired", response.status);
        forgetSession();
        // Once only: a service that refuses a fresh session would refuse the next one too.
        if (!std::exchange(_sessionRenewed, true)) return beginCycle();
    }
    dlog("sending reports failed", response.status);
    endCycle("failed");
}

void Snaglet::onLoaderIOError(const std::string& error) {
    log("Unable to load the request because of " + error);
    endCycle("failed");
}

// Shared end of success and failure. It sets no delay, so after a failure the reports stay in
// `waiting` until some later cycle.
void Snaglet::endCycle(std::string_view outcome) {
    _reporting = false;
    putBackUnsent();
    logQueueCounts();
    save();
    start(outcome);
}

void Snaglet::append(std::string_view from, std::string_view to) {
    List moved = std::exchange(getArray(from), {});
    std::ranges::move(moved, std::back_inserter(getArray(to)));
}

// They go ahead of the reports that came meanwhile.
void Snaglet::putBackUnsent() {
    // With A and B in flight and C waiting, `inFlight` becomes A, B, C and then moves back whole,
    // leaving `inFlight` empty.
    append(waiting, inFlight);
    append(inFlight, waiting);
}

void Snaglet::keepNewest(std::string_view queue) {
    List& entries = getArray(queue);
    // New entries are added at the back, so the oldest go first: of 203 entries, the first 3 are
    // erased.
    if (std::ssize(entries) > entriesKept) entries.erase(entries.begin(), entries.end() - entriesKept);
}

void Snaglet::logQueueCounts() { log(getArray(waiting).size(), "queued", getArray(posted).size(), "posted"); }

} // namespace lumenkit
