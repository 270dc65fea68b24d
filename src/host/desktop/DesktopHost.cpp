/*
 * Drives the game on a desktop: each step waits, passes on SDL's events, looks after the helper
 * programs, runs a frame and shows the picture. Whether the window is active decides the pace and
 * the drawing. In front, steps keep to the frame clock and each one is presented; in the
 * background, they wait for events and draw only when the window needs it. Focus, visibility and
 * size changes arrive as window events and set that state for the rest of the same step.
 */
#include "host/desktop/DesktopHost.h"

#include <random>
#include <thread>

#include <SDL.h>

#include "host/desktop/System.h"
#include "host/desktop/Window.h"
#include "host/gpu/Display.h"
#include "host/runtime/HostSetup.h"
#include "host/runtime/Stage.h"

namespace host {
namespace {

constexpr double frameMs = 1000 / Host::frameRate;
/// How often answers and notifications are looked after in the background.
constexpr int backgroundTickMs = 250;

} // namespace

// Making the window before delegating lets the base class, which is built first, and the _window
// reference share the same one.
DesktopHost::DesktopHost(const Launch& launch) : DesktopHost(launch, std::make_shared<Window>(launch.stageSize)) {}

DesktopHost::DesktopHost(const Launch& launch, const std::shared_ptr<Window>& window)
    : Host(setUp(launch, window)), _window(*window), _input(*this, _window) {
    _window.show(descriptor().title);
    fitWindow();
}

// The window exists by now, so its GL context is current for the backend and SDL's video is
// running for describeSystem.
Host::Setup DesktopHost::setUp(const Launch& launch, const std::shared_ptr<Window>& window) {
    std::random_device entropy;
    return {.foundation = window,
            .launch = launch,
            .clock = std::make_unique<SystemClock>(),
            .seed = std::uniform_int_distribution<std::uint64_t>()(entropy),
            .backend = gpu::makeGlBackend(),
            .audio = AudioOutput::openDevice(),
            .device = describeSystem()};
}

void DesktopHost::run() {
    while (!quitting()) step();
    announceExit();
}

void DesktopHost::step() {
    start();
    waitForFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    _shell.update();

    // Taken and cleared before the frame runs, so that a request made during the frame is kept for
    // the next step.
    const bool repaints = std::exchange(_needsRepaint, false);
    runFrame();
    if (!active() && repaints) draw();
    if (active() || repaints) _window.present();
    _window.setCursor(stage().cursor());
}

/// The game counts frames, so it gets 60 a second whatever the screen's own rate is.
void DesktopHost::waitForFrame() {
    if (!active()) {
        // Passing no event leaves the one that ended the wait in the queue, for the polling loop
        // in step.
        SDL_WaitEventTimeout(nullptr, backgroundTickMs);
        return;
    }
    const double now = clock().elapsedMs();
    // A time that has already passed makes a negative duration, which returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(_nextFrameMs - now));
    // A late frame is made up for, but no more than one.
    _nextFrameMs = std::max(_nextFrameMs + frameMs, now);
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit();
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
    // Not every desktop gives the focus with a click.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) setActive(true);
    // Releases pass even in the background, so that a key held while the focus left does not stay
    // down. A click that has just activated the window passes too, and reaches the stage as a
    // press.
    if (active() || event.type == SDL_KEYUP) _input.handle(event);
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return setActive(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        // The button may be let go outside the window's sight, so the drag ends here, before the
        // game goes inactive.
        case SDL_WINDOWEVENT_HIDDEN: _input.endDrag(); return setActive(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: return fitWindow();
        default: return;
    }
}

void DesktopHost::fitWindow() {
    const Size pixels = _window.pixelSize();
    gpu().setWindowSize(truncated(pixels.width), truncated(pixels.height));
    // A resized or uncovered window has lost its picture, and in the background no other step
    // would draw it again.
    _needsRepaint = true;
}

void DesktopHost::setKeepAwake(bool keepAwake) {
    Host::setKeepAwake(keepAwake);
    (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

Connection DesktopHost::notify(const std::string& text, std::function<void()> selected) {
    return _shell.notify(descriptor().title, text, [this, selected = std::move(selected)] {
        selected();
        _window.raise();
    });
}

bool DesktopHost::hasRouteTo(const std::string& url) const { return systemHasRouteTo(url); }

bool DesktopHost::showUrl(const std::string& url) { return _shell.open(url); }

} // namespace host
