/*
 * Owns the parts that the app runs on and drives them frame by frame. The constructor completes
 * the launch data, locks the data folder and builds the parts in order; `start` then activates the
 * app and passes on its deep link. Each `runFrame` updates services, finished work and stores, and
 * while the app is active also sound, the frame event, tweens and the picture. A single global
 * pointer lets other code reach the host.
 */
#include "host/runtime/Host.h"

#include <stdexcept>

#include "host/audio/Mixer.h"
#include "host/display/Overlay.h"
#include "host/gpu/Display.h"
#include "host/runtime/BuildSettings.h"
#include "host/runtime/FolderLock.h"
#include "host/runtime/HostSetup.h"
#include "host/runtime/Loader.h"
#include "host/runtime/Random.h"
#include "host/runtime/Stage.h"
#include "host/runtime/Stores.h"
#include "host/runtime/Workers.h"
#include "host/services/standin/StandIns.h"
#include "host/tween/Tweens.h"

namespace host {
namespace {

/// After a hitch the tweens carry on from where they were, rather than jump.
constexpr double longestTweenStepMs = 250;
/// Answers that keep starting new requests must not hold a frame for ever.
constexpr int mostRoundsOfWork = 100;

// Not owning; set once the parts are built and cleared after they are destroyed.
Host* currentHost = nullptr;

// The folder is settled first because the shipped settings are read from it. Settings given with
// the launch win over shipped ones; with no shipped file they stand alone.
Launch completed(Launch launch) {
    if (launch.appDir.empty()) launch.appDir = defaultAppDir();
    if (launch.dataDir.empty()) launch.dataDir = defaultDataDir();
    const auto shipped = launch.appDir / settingsFileName;
    Record settings = std::filesystem::exists(shipped) ? readSettings(shipped) : Record{};
    layOver(settings, launch.settings);
    launch.settings = std::move(settings);
    return launch;
}

AppDescriptor describeApp(const Record& settings) {
    return {.id = settings.get("bundleId").text(),
            .version = settings.get("version").text(),
            .title = settings.get("titles").get(settings.get("skin").text()).text(),
            .debugBuild = settings.get("debug").flag()};
}

} // namespace

// Reports just the first language, so the list must not be empty.
Record Device::report() const {
    return {{"os", os},
            {"manufacturer", manufacturer},
            {"screenWidth", screen.width},
            {"screenHeight", screen.height},
            {"dpi", dpi},
            {"language", languages.front()},
            {"deliversTouches", deliversTouches}};
}

/// Each part outlives those after it.
struct Host::Parts {
    explicit Parts(Setup given) : setup(std::move(given)) {}

    Setup setup;
    // A completed copy; `setup.launch` stays as it was given.
    Launch launch = completed(setup.launch);
    AppDescriptor descriptor = describeApp(launch.settings);
    // Taken before the stores open their file: if another process holds the folder, this throws
    // and nothing after it is built.
    FolderLock folderLock{launch.dataDir, descriptor.title.empty() ? "The game" : descriptor.title};
    Random random{setup.seed};
    Workers workers;
    Stores stores{launch.dataDir / "stores.db"};
    Loader loader{launch.appDir, launch.dataDir / "storage"};
    // The audio output, and the backend below, are moved out of `setup`; its clock, device and
    // `waitsForWork` are still read later.
    Mixer mixer{*setup.clock, workers, std::move(setup.audio)};
    gpu::Display gpu{std::move(setup.backend), launch.stageSize};
    Stage stage{launch.stageSize};
    Overlay overlay;
    Tweens tweens;
    std::unique_ptr<Services> services;
    double lastFrameMs = 0;
};

Host& Host::current() {
    if (!currentHost) throw std::logic_error("there is no host");
    return *currentHost;
}

bool Host::exists() { return currentHost != nullptr; }

Host::Host(Setup setup) {
    if (currentHost) throw std::logic_error("there is a host already");
    // If a part throws here, `currentHost` is still null, so another host can be made.
    _parts = std::make_unique<Parts>(std::move(setup));
    currentHost = this;
}

Host::~Host() {
    _parts.reset();
    currentHost = nullptr;
}

Clock& Host::clock() { return *_parts->setup.clock; }
Random& Host::random() { return _parts->random; }
Workers& Host::workers() { return _parts->workers; }
Stage& Host::stage() { return _parts->stage; }
gpu::Display& Host::gpu() { return _parts->gpu; }
Tweens& Host::tweens() { return _parts->tweens; }
Mixer& Host::mixer() { return _parts->mixer; }
Stores& Host::stores() { return _parts->stores; }
Loader& Host::loader() { return _parts->loader; }
const Record& Host::settings() const { return _parts->launch.settings; }
const Record& Host::launchParameters() const { return _parts->launch.parameters; }
const std::filesystem::path& Host::appDir() const { return _parts->launch.appDir; }
const AppDescriptor& Host::descriptor() const { return _parts->descriptor; }
const Device& Host::device() const { return _parts->setup.device; }

// Built on first use. `makeStandIns` must not call this itself, since the pointer is still null
// then and the call would recurse.
Services& Host::services() {
    // Not in the constructor: the services ask things that only the finished host can answer.
    if (!_parts->services) _parts->services = makeStandIns(*this);
    return *_parts->services;
}

bool Host::openUrl(const std::string& url) {
    const bool known = isWebAddress(url) || url.starts_with("mailto:") || url.starts_with("itms-services://");
    // The character is unsigned so that UTF-8 bytes above 127 do not count as negative and get
    // refused as control characters.
    if (!known || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        printError("Host", "refused to open an address that is no web, mail or install link");
        return false;
    }
    return showUrl(url);
}

void Host::start() {
    if (std::exchange(_started, true)) return;
    setActive(true);
    if (!_parts->launch.deepLink.empty()) invoked.emit({_parts->launch.deepLink});
}

void Host::setActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    // Restarts frame timing, so that the time spent inactive does not reach the tweens.
    _parts->lastFrameMs = clock().elapsedMs();
    mixer().setSuspended(!active);
    (active ? activated : deactivated).emit();
}

void Host::runFrame(bool draws) {
    guarded([&] { services().update(); });
    deliver();
    stores().update();
    // Read after the deliveries, so a callback that changes the active state there affects this
    // same frame.
    if (_active) {
        const double now = clock().elapsedMs();
        // With the last frame at 1000 ms and now at 1900, the step is 250 and the other 650 ms are
        // dropped, as the stored time is already 1900.
        const double stepMs = std::min(now - std::exchange(_parts->lastFrameMs, now), longestTweenStepMs);
        mixer().update();
        stage().frame.emit();
        // After the frame event and before drawing, so the picture shows this step's tween values.
        tweens().advance(stepMs / 1000);
        if (draws) guarded([&] { draw(); });
    }
    betweenFrames.emit();
}

void Host::deliver() {
    if (!_parts->setup.waitsForWork) {
        loader().deliver();
        workers().deliver();
        return;
    }
    for (int round = 0; round < mostRoundsOfWork; ++round) {
        const bool loaded = loader().finish();
        // `finish` runs on the workers even when the loader had something; the loop ends after a
        // round in which both return false.
        if (!workers().finish() && !loaded) break;
    }
}

void Host::draw() {
    gpu::Display& display = gpu();
    Overlay& overlay = _parts->overlay;
    // The backend is asked first, so one that does not draw spares the overlay update.
    if (display.backend().draws() && overlay.update(stage(), display.density())) {
        display.setOverlay(overlay.takeBitmap(), overlay.area());
    }
    display.render();
}

void Host::announceExit() {
    if (std::exchange(_exited, true)) return;
    quit();
    // An active app thus gets `deactivated` before `exiting`.
    setActive(false);
    exiting.emit();
}

} // namespace host
