#pragma once

#include "host/gpu/Container.h"

namespace lumenkit {

/// Holds the GPU layers.
class lkGpuRoot final : public host::gpu::Container {
public:
    /// Put on the display at first use, and taken off with the app.
    static lkGpuRoot& that();

    lkGpuRoot() { setAlpha(0.999); }
};

} // namespace lumenkit
