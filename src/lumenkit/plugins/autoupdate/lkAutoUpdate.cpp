#include "lumenkit/plugins/autoupdate/lkAutoUpdate.h"

#include <charconv>

#include "host/runtime/Host.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/core/lkURLLoader.h"
#include "lumenkit/lkShortStack.h"
#include "lumenkit/utils/CacheBuster.h"

namespace lumenkit {
namespace {

constexpr std::string_view buildsVersion = "1.1";
constexpr double checkTimeoutS = 10;

/// A part that is missing, or no whole number, counts as 0.
std::array<long long, 3> numbersOf(std::string_view version) {
    std::array<long long, 3> numbers{};
    for (long long& number : numbers) {
        const std::string_view part = version.substr(0, version.find('.'));
        const char* const end = part.data() + part.size();
        if (std::from_chars(part.data(), end, number).ptr != end) number = 0;
        version.remove_prefix(std::min(part.size() + 1, version.size()));
    }
    return numbers;
}

/// The setting's finger counts, as digits.
std::string tapCode(std::string_view setting) {
    std::string code;
    for (const Value& fingers : lk::settings().get(setting).list()) code += fingers.toString();
    return code;
}

const std::string& appVersion() { return lk::app().version(); }

} // namespace

void lkAutoUpdate::declare(Type<lkAutoUpdate>& type) {
    type.listen(msg::activateApp, &lkAutoUpdate::updateCheck);
    type.on(hook::onXMLLoad, &lkAutoUpdate::onListLoaded);
    type.action("install", &lkAutoUpdate::installOffered);
    type.action("autoUpdate", &lkAutoUpdate::autoUpdate);
    type.action("forceAutoUpdate", &lkAutoUpdate::forceAutoUpdate);
    type.action("privateAutoUpdate", &lkAutoUpdate::privateAutoUpdate);
}

bool lkAutoUpdate::isV2Newer(std::string_view current, std::string_view candidate) {
    return numbersOf(candidate) > numbersOf(current);
}

bool lkAutoUpdate::setup(std::string_view buildsUrl) {
    _buildsUrl = buildsUrl;
    _autoUpdate->setup(tapCode("autoUpdateCode"));
    _forceAutoUpdate->setup(tapCode("forceAutoUpdateCode"));
    _privateAutoUpdate->setup(tapCode("privateAutoUpdateCode"));
    updateCheck();
    return true;
}

void lkAutoUpdate::updateCheck() {
    if (std::exchange(_checking, true)) return;
    cancelDelays(&lkAutoUpdate::stopChecking);
    delayS(checkTimeoutS, &lkAutoUpdate::stopChecking);
    log("checking for updates");
    loadList("should_update");
}

void lkAutoUpdate::installOffered() {
    log("auto update triggered");
    loadList("builds");
}

void lkAutoUpdate::autoUpdate() {
    dlog("install url:", _build.installUrl);
    installOffered();
}

void lkAutoUpdate::forceAutoUpdate() {
    log("force auto update triggered");
    loadList("force");
}

void lkAutoUpdate::privateAutoUpdate() {
    log("private auto update triggered");
    loadList("private");
}

// Not through the asset loader: start-up waits for all of its loads, and a slow server would hold up the game.
void lkAutoUpdate::loadList(std::string_view purpose) {
    if (!_buildsUrl.empty()) create<lkXMLLoader>().load(withCacheBuster(_buildsUrl), purpose);
}

void lkAutoUpdate::onListLoaded(std::string_view purpose, const host::Xml& list) {
    const bool automatic = purpose == "should_update";
    if (automatic) stopChecking();
    if (list.attribute("version") != buildsVersion) return toast("Auto Update Disabled: Manual Install Required");

    _build = lastBuild(list, purpose == "private" ? "private_build" : "build", lk::platform().description(),
                       lk::settings().get("manifestUrl").text());
    if (automatic) {
        if (!_build.manifestUrl.empty()) dlog(_build.installUrl);
        return offer();
    }
    if (!_build.manifestUrl.empty()) lk::log("ios script url:", _build.manifestUrl);
    install(purpose);
}

void lkAutoUpdate::offer() {
    const ListedBuild& build = _build;
    if (isV2Newer(appVersion(), build.version) && !build.installUrl.empty()) {
        create<lkShortStack>().setup("New Version Available: " + build.version + " (tap to update)", 10000,
                                     _install.get());
        log("tap", tapCode("autoUpdateCode"), "to update to version", build.version, "from", appVersion());
    } else {
        toast("Current Version Already Installed: " + appVersion());
        log("this is the latest available build");
    }
}

void lkAutoUpdate::install(std::string_view purpose) {
    const ListedBuild& build = _build;
    if ((isV2Newer(appVersion(), build.version) || purpose == "force") && !build.installUrl.empty()) {
        toast("Installing Version: " + build.version);
        log("attempting to install", build.title);
        host::Host::current().openUrl(build.installUrl);
    } else if (purpose == "private") {
        toast("No Private Builds Available");
        log("there is no new privte build available");
    } else {
        toast("Current Version Already Installed: " + appVersion());
        log("this is the latest available build version", appVersion(), "- to reinstall version", build.version, "tap",
            tapCode("forceAutoUpdateCode"));
    }
}

void lkAutoUpdate::toast(const std::string& text) { create<lkShortStack>().setup(text, 3000); }

} // namespace lumenkit
