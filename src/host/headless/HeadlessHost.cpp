/*
 * Runs the app without a window, driven by method calls instead of real time. setUp() assembles
 * the clock, graphics, sound and device that the base class works with; runFrames() then steps the
 * clock and runs frames one after another. Notifications and opened addresses are kept in members
 * to be read back. setUp() always installs a SteppedClock, which the casts of clock() rely on.
 */
#include "host/headless/HeadlessHost.h"

#include <optional>

#include "host/gpu/Display.h"
#include "host/headless/OffscreenContext.h"
#include "host/runtime/Heap.h"
#include "host/runtime/HostSetup.h"
#include "host/runtime/TempDir.h"

namespace host {
namespace {

// Keeps what the host needs for its whole run. Each part stays empty if the options do not call
// for it.
struct Foundation {
    std::optional<TempDir> dataDir;
    std::optional<OffscreenContext> context;
};

} // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options) : Host(setUp(std::move(options))) {}

Host::Setup HeadlessHost::setUp(HeadlessOptions options) {
    const auto foundation = std::make_shared<Foundation>();
    const Size size = options.launch.stageSize;
    if (options.launch.dataDir.empty()) options.launch.dataDir = foundation->dataDir.emplace().path();
    if (options.draws) {
        prepareHeap();
        // The context has to be current before the OpenGL backend is made below.
        foundation->context.emplace(truncated(size.width), truncated(size.height));
    }

    return {.foundation = foundation,
            .launch = std::move(options.launch),
            .clock = std::make_unique<SteppedClock>(),
            .seed = options.seed,
            .backend = options.draws ? gpu::makeGlBackend() : gpu::makeNullBackend(),
            .audio = options.mixesSound ? AudioOutput::openMemory() : nullptr,
            .device = {.os = "Headless",
                       .manufacturer = "none",
                       .screen = size,
                       .dpi = 326,
                       .languages = {"en-US"},
                       .deliversTouches = true},
            .waitsForWork = options.waitsForWork};
}

void HeadlessHost::runFrames(int count) {
    start();
    // Quitting during a frame ends the loop early, so the frame marked as last may never come. A
    // count of 0 still starts the app.
    for (int left = count; left > 0 && !quitting(); --left) {
        static_cast<SteppedClock&>(clock()).advance(1000 / frameRate);
        runFrame(left == 1);
    }
    if (quitting()) announceExit();
}

void HeadlessHost::activate() {
    start();
    setActive(true);
}

void HeadlessHost::deactivate() {
    start();
    setActive(false);
}

void HeadlessHost::skipWallClock(double ms) { static_cast<SteppedClock&>(clock()).skipWall(ms); }

Bitmap HeadlessHost::screenshot() {
    // Draws anew, so that the picture shows the stage as it is now and not as the last drawn frame
    // left it.
    draw();
    return gpu().readBack();
}

// The listener decides whether a notification is showing; the stored text outlasts it.
std::string HeadlessHost::notification() const { return _notificationSelected.empty() ? "" : _notification; }

void HeadlessHost::selectNotification() {
    // The signal is emptied before the listener runs, so a notification that the listener itself
    // posts is not lost.
    std::exchange(_notificationSelected, {}).emit();
    activate();
}

Connection HeadlessHost::notify(const std::string& text, std::function<void()> selected) {
    _notification = text;
    // A fresh signal drops the previous listener, so a new notification replaces the old one.
    _notificationSelected = {};
    return _notificationSelected.connect(std::move(selected));
}

bool HeadlessHost::showUrl(const std::string& url) {
    _openedUrls.push_back(url);
    return true;
}

} // namespace host
