/*
 * Brings the framework up, launches the application once and takes it all down again. The
 * constructor claims the single instance; start then creates the time, scene and flow, sets up the
 * platform, connects to the host and runs the setup hook. Launching needs both a finished start
 * and ready plug-ins, so the end of start and each late plug-in try it.
 */
#include "lumenkit/core/lkApp.h"

#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"
#include "host/tween/Tweens.h"
#include "lumenkit/core/lkFlow.h"
#include "lumenkit/core/lkMobileDevice.h"
#include "lumenkit/core/lkTime.h"
#include "lumenkit/lkUser.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {
namespace {
lkApp* current = nullptr;
}

lkApp& lkApp::that() {
    if (!current) throw std::logic_error("there is no lkApp");
    return *current;
}

lkApp::lkApp() : _root(std::make_shared<host::Container>()), _debug(host::Host::current().descriptor().debugBuild) {
    if (current) throw std::logic_error("multiple lkApps created");
    current = this;
    // Index 0 puts the root beneath everything else on the stage.
    lk::stage().addChildAt(_root, 0);
}

lkApp::~lkApp() {
    // The handlers capture this app, so they go first. The instance stays registered until the
    // end, so objects being destroyed can still reach it.
    _connections.clear();
    lkFactory::that().destroyAll();
    detail::tearDown();
    _root->removeFromParent();
    // The host lives longer than the app, and a deactivation may have left its tweens paused.
    host::Host::current().tweens().resume();
    current = nullptr;
}

void lkApp::start() {
    lkTime::start();
    lk::create<lkScene>();
    lk::create<lkFlow>();
    setupPlatform();

    host::Host& host = host::Host::current();
    _connections.push_back(host.activated.connect([this] { setActivated(true); }));
    _connections.push_back(host.deactivated.connect([this] { setActivated(false); }));
    _connections.push_back(host.betweenFrames.connect([] { lkFactory::that().reclaim(); }));
    if (_debug) lk::log("----------------[DEBUG MODE]----------------");

    onSetup();
    // Set only after the setup hook, so a plug-in that becomes ready during setup cannot launch a
    // half-prepared app.
    _ready = true;
    launch();
}

void lkApp::pluginLoaded(const lkObject& plugin, bool ready) {
    _plugins[plugin.classID()] = ready;
    if (ready) lk::log("[LK] Plugin Ready:", plugin.className());
}

void lkApp::pluginReady(const lkObject& plugin) {
    that()._plugins[plugin.classID()] = true;
    lk::log("[LK] Plugin Ready:", plugin.className(), plugin.classID());
    that().launch();
}

bool lkApp::isPluginReady(std::string_view classID) {
    const auto entry = that()._plugins.find(classID);
    return entry != that()._plugins.end() && entry->second;
}

bool lkApp::pluginsReady() {
    // True for an empty list, so an app without plug-ins launches at the end of start.
    return std::ranges::all_of(that()._plugins, [](const auto& entry) { return entry.second; });
}

void lkApp::launch() {
    // The flag is exchanged last, only when the other conditions hold, and before the hook runs. A
    // plug-in that reports ready from within the launch therefore does not start a second one.
    if (_ready && pluginsReady() && !std::exchange(_launched, true)) onLaunch();
}

void lkApp::setActivated(bool activated) {
    // Repeated signals are ignored. The state starts as inactive, so a deactivation before the
    // first activation does nothing either.
    if (std::exchange(_activated, activated) == activated) return;
    // A listener that fails must not leave the app frozen.
    host::guarded([&] { shout(activated ? msg::activateApp : msg::deactivateApp); });
    lkTime::setPaused(!activated);
    host::Tweens& tweens = host::Host::current().tweens();
    activated ? tweens.resume() : tweens.pause();
}

Class lkApp::userClass() const { return Class::of<lkUser>(); }

void lkApp::setupPlatform() { registerPlatform(Class::of<lkRuntimePlatform>()); }

// The cast throws std::bad_cast if the class is no platform, by which time the object has been
// created.
void lkApp::registerPlatform(const Class& type) { _platform = dynamic_cast<lkPlatform&>(lk::creator().create(type)); }

void lkApp::describe(std::string bundleid, std::string version) {
    _bundleid = std::move(bundleid);
    _version = std::move(version);
}

void lkMobileApp::setupPlatform() {
    const host::AppDescriptor& descriptor = host::Host::current().descriptor();
    describe(descriptor.id, descriptor.version);
}

void lkAndroidApp::setupPlatform() {
    lkMobileApp::setupPlatform();
    registerPlatform(Class::of<lkAndroidDevice>());
}

} // namespace lumenkit
