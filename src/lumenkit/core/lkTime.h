#pragma once

#include <functional>

#include "host/runtime/Signal.h"

namespace lumenkit {

/// The frame loop: render callbacks every frame; update and late-update callbacks every second frame.
class lkTime {
public:
    /// The length of a window over which the frame rate is measured, in milliseconds.
    static constexpr double UPDATE_INTERVAL = 15000;

    static void start();
    static void reset();
    static bool paused();
    static void setPaused(bool paused);

    // The callback runs for as long as the connection is kept.
    static host::Connection addRenderUpdate(std::function<void()> callback);
    static host::Connection addUpdate(std::function<void()> callback);
    static host::Connection addLateUpdate(std::function<void()> callback);

    /// Milliseconds between the last two update ticks; a long gap counts as two frames.
    static double deltaT();
    static double deltaTS() { return deltaT() * 0.001; }
    /// Milliseconds between the last two frames; a long gap counts as one frame.
    static double renderDeltaT();
    static double renderDeltaTS() { return renderDeltaT() * 0.001; }
    static double realDeltaT();
    /// Milliseconds since the last update tick began.
    static double instantDeltaT();
    static double instantRealDeltaT() { return realDeltaT() + instantDeltaT(); }

    static long currentFrame();
    /// Over the last window; 0 before the first has closed.
    static double fps();
};

} // namespace lumenkit
