#pragma once

#include "host/audio/AudioOutput.h"
#include "host/gpu/Backend.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Host.h"

namespace host {

/// What one kind of host brings; the rest is the same for all.
struct Host::Setup {
    /// What the other parts stand on, such as the graphics context. It is let go last.
    std::shared_ptr<void> foundation;
    Launch launch;
    std::unique_ptr<Clock> clock;
    std::uint64_t seed = 0;
    std::unique_ptr<gpu::Backend> backend;
    std::unique_ptr<AudioOutput> audio;
    Device device;
    /// Whether a frame waits for the loads and jobs under way, and for those that their answers start.
    bool waitsForWork = false;
};

} // namespace host
