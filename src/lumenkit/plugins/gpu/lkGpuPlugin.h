#pragma once

#include "lumenkit/core/lkApp.h"

namespace lumenkit {

/// Starts the GPU display and creates its scene. It is ready from the first frame on, when the root exists.
class lkGpuPlugin final : public lkObject, public IPlugin {
public:
    bool setup(bool showStatistics = false);

private:
    void onRootCreated();

    host::Connection _firstFrame;
};

} // namespace lumenkit
