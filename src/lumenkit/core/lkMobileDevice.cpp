/*
 * Connects a mobile device's host signals to the app's messages. onCreate subscribes to
 * invocations and resizes; an invocation becomes a record of pairs shouted as a deep link, and a
 * resize is shouted only if it turned the scene. The Android type builds on this with wake control
 * and two steps between performance levels.
 */
#include "lumenkit/core/lkMobileDevice.h"

#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {
namespace {

/// Takes the text up to the next separator, and the separator, off the front.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    // Without a separator, find gives npos and substr takes all that is left.
    const std::string_view front = text.substr(0, text.find(separator));
    // The min is for the last piece: "b" before a missing "$" has size 1, but front and separator
    // add up to 2, which would be past the end.
    text.remove_prefix(std::min(text.size(), front.size() + separator.size()));
    return front;
}

/// "a=1$b=$c" gives a with "1", b with "" and c with none.
Record parsePairs(std::string_view pairs) {
    Record record;
    while (!pairs.empty()) {
        std::string_view pair = takeUntil(pairs, "$");
        const bool hasValue = pair.find('=') != std::string_view::npos;
        const std::string_view key = takeUntil(pair, "=");
        // A second "=" ends the value, so "a=1=2" gives a with "1".
        record[key] = hasValue ? Value(takeUntil(pair, "=")) : Value();
    }
    return record;
}

} // namespace

void lkMobileDevice::onCreate() {
    host::Host& host = host::Host::current();
    _invoked = host.invoked.connect([this](const auto& arguments) { onInvoke(arguments); });
    // Both words are set here because the base onCreate is not called.
    _description = "mobile";
    _target = "runtime";
    host.setAudioMode(host::Host::AudioMode::ambient);
    if (host.device().deliversTouches) {
        host.setTouchMode(host::Host::TouchMode::touchPoints);
        makeGlobal("TOUCH_INPUT", true);
    }
    // The starting point for onReorient, so that a first resize without a turn stays silent.
    _orientation = lk::scene().orientation();
    _resized = host.stage().resize.connect([this] { onReorient(); });
}

void lkMobileDevice::onInvoke(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return;
    // Stored before the check below, so deepLink also returns a link that was ignored.
    _deepLink = arguments.front();
    lk::log("[lkMobileDevice] deep link:", _deepLink);
    if (_deepLink.find("//") == std::string::npos) {
        logWarning("ignoring a deep link without \"//\"");
        return;
    }
    std::string_view rest = _deepLink;
    takeUntil(rest, "//");
    shout(msg::deeplink, parsePairs(takeUntil(rest, "//")));
}

void lkMobileDevice::onReorient() {
    if (_orientation == lk::scene().orientation()) return;
    // Updated before the shout, so that a listener which causes another resize does not announce
    // the same turn again.
    _orientation = lk::scene().orientation();
    log("reorienting");
    shout(msg::DeviceReorient);
}

void lkAndroidDevice::declare(Type<lkAndroidDevice>& type) {
    type.listen(msg::activateApp, &lkAndroidDevice::activateApp);
    type.listen(msg::deactivateApp, &lkAndroidDevice::deactivateApp);
}

void lkAndroidDevice::onCreate() {
    lkMobileDevice::onCreate();
    // Must follow the base call, which sets "mobile". From here supports answers to "android" and
    // "runtime".
    _description = "android";
    // Called directly, so that the screen is kept awake from creation on, without waiting for a
    // message.
    activateApp();
    _exiting = host::Host::current().exiting.connect([] { shout(msg::exitApp); });
}

void lkAndroidDevice::activateApp() { host::Host::current().setKeepAwake(true); }
void lkAndroidDevice::deactivateApp() { host::Host::current().setKeepAwake(false); }

void lkAndroidDevice::reducePerformance() {
    // Only HIGH steps down, and only to NORMAL; at other levels nothing changes and nothing is
    // shouted.
    if (!highPerformance()) return;
    setPerformance(NORMAL);
    logWarning("performance reduced to", static_cast<int>(NORMAL));
    shout(msg::frameRateIssue);
}

void lkAndroidDevice::increasePerformance() {
    // Only LOW steps up, again to NORMAL, so this does not undo a step down from HIGH.
    if (!lowPerformance()) return;
    setPerformance(NORMAL);
    logWarning("performance increased to", static_cast<int>(NORMAL));
    shout(msg::frameRateRegained);
}

} // namespace lumenkit
