#pragma once

#include "drive/Session.h"

namespace bench {

/// How far a frame is taken. One that stops at the logic is not timed.
enum class Depth { logic, batches, pixels };

struct FrameTime {
    /// By the clock, from the input to the last pixel.
    double wholeMs = 0;
    /// The main thread's processor time, less the driver's drawing.
    double ownMs = 0;
};

/// The real game with real GL and sound, which times each frame together with the input that came before it.
class TimedSession final : public drive::Session {
public:
    TimedSession(std::string_view skin, const host::HeadlessOptions& options);

    void frames(int count = 1) override;
    void press(host::Point at) override;
    void move(host::Point to) override;
    void release(host::Point at) override;

    void setDepth(Depth depth);
    /// Gets every frame's time, while it is set.
    std::function<void(FrameTime)> onFrame;

    // These throw when it does not happen in good time, and when the game has logged an error.
    void await(const std::function<bool()>& condition, std::string_view what);
    void awaitScreen(std::string_view className);
    void awaitTap(std::string_view actionOrOwner);
    void require(bool happened, std::string_view what);

private:
    class Backend;

    void timed(const std::function<void()>& work);
    void playSound();
    void giveWorkersTheRest(const FrameTime& time);

    bool _waitsForWork;
    Backend* _backend = nullptr;
    FrameTime _frame;
};

} // namespace bench
