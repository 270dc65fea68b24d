/*
 * Times a session's frames and inputs by running each through timed(), which adds to one pending
 * frame. Input lands there first; frames() then adds the frame itself, takes the sum, and hands it
 * to onFrame after sound and worker time have passed unmeasured. A wrapper round the GL backend
 * holds the depth, and either skips the drawing or counts its cost so that timed() can subtract
 * it. The awaiting calls end in require(), which turns a failure into an exception.
 */
#include "bench/TimedSession.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "bench/Measuring.h"
#include "host/audio/Mixer.h"
#include "host/gpu/Display.h"
#include "host/runtime/Workers.h"

namespace bench {
namespace {

host::HeadlessOptions asPlayed(std::string_view skin, host::HeadlessOptions options) {
    options.launch.settings["skin"] = skin;
    options.draws = options.mixesSound = true;
    return options;
}

} // namespace

/// The GL backend, which can be left out of a frame, and which finishes each frame that it draws.
class TimedSession::Backend final : public host::gpu::Backend {
public:
    bool draws() const override { return depth != Depth::logic; }
    void upload(host::gpu::Page& page) override { _gl->upload(page); }
    bool uploadRows(host::gpu::Page& page, int rows) override { return _gl->uploadRows(page, rows); }
    void finish() override { _gl->finish(); }
    host::Bitmap read(int width, int height) override { return _gl->read(width, height); }
    void abandon() override { _gl->abandon(); }

    void draw(const host::gpu::Frame& frame) override {
        // At Depth::batches draws() still answers true, yet the frame ends here without reaching
        // GL.
        if (depth != Depth::pixels) return;
        const double began = threadMs();
        _gl->draw(frame);
        // Finishing inside the measured span charges the work that GL had put off to this frame's
        // drawing.
        _gl->finish();
        drawingMs += threadMs() - began;
    }

    Depth depth = Depth::pixels;
    double drawingMs = 0;

private:
    std::unique_ptr<host::gpu::Backend> _gl = host::gpu::makeGlBackend();
};

TimedSession::TimedSession(std::string_view skin, const host::HeadlessOptions& options)
    : Session(asPlayed(skin, options)), _waitsForWork(options.waitsForWork) {
    auto backend = std::make_unique<Backend>();
    // The display takes ownership, so this plain pointer holds only as long as it keeps that
    // backend.
    _backend = backend.get();
    host().gpu().replaceBackend(std::move(backend));
}

void TimedSession::setDepth(Depth depth) { _backend->depth = depth; }

void TimedSession::timed(const std::function<void()>& work) {
    if (_backend->depth == Depth::logic) return work();
    const double began = nowMs(), ownBegan = threadMs();
    work();
    // With 9 ms of thread time, 4 of them drawing, 5 are added. The exchange clears the drawing
    // time, or the next call would subtract it again.
    _frame.ownMs += threadMs() - ownBegan - std::exchange(_backend->drawingMs, 0);
    _frame.wholeMs += nowMs() - began;
}

void TimedSession::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        timed([this] { Session::frames(1); });
        // Emptying the pending frame here lets the next input start a new sum.
        const FrameTime time = std::exchange(_frame, {});
        if (_backend->depth != Depth::logic) playSound();
        if (!_waitsForWork) giveWorkersTheRest(time);
        if (onFrame) onFrame(time);
    }
}

/// The part of the sound device, whose thread is not the game's.
void TimedSession::playSound() {
    host().mixer().output()->render(static_cast<int>(host::AudioOutput::memoryRate / host::Host::frameRate));
    // The next frame would otherwise wait for the music that is being decoded, which it never does on the desktop.
    if (_waitsForWork) host().workers().finish();
}

/// In the game's loop a frame is followed by a wait for the next, in which the workers go on.
void TimedSession::giveWorkersTheRest(const FrameTime& time) {
    // At 50 frames a second a frame of 12 ms leaves 8 ms to sleep; one that took 20 or more leaves
    // none.
    const double restMs = 1000 / host::Host::frameRate - time.wholeMs;
    if (restMs > 0 && host().workers().busy()) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(restMs));
    }
}

void TimedSession::press(host::Point at) {
    timed([&] { Session::press(at); });
}

void TimedSession::move(host::Point to) {
    timed([&] { Session::move(to); });
}

void TimedSession::release(host::Point at) {
    timed([&] { Session::release(at); });
}

void TimedSession::require(bool happened, std::string_view what) {
    // A logged error is thrown even if the awaited thing happened, and it comes before the message
    // about waiting.
    if (const auto errors = takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    if (happened) return;
    throw std::runtime_error(fmt::format("waited in vain for {} on {}, which shows: {}", what, drive::currentScreen(),
                                         fmt::join(drive::texts(), " | ")));
}

void TimedSession::await(const std::function<bool()>& condition, std::string_view what) {
    require(runUntil(condition), what);
}

void TimedSession::awaitScreen(std::string_view className) {
    await([&] { return drive::currentScreen() == className; }, className);
}

void TimedSession::awaitTap(std::string_view actionOrOwner) { require(tap(actionOrOwner, 60), actionOrOwner); }

} // namespace bench
