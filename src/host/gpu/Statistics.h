#pragma once

#include <chrono>

#include "host/gpu/Container.h"
#include "host/gpu/Text.h"

namespace host::gpu {

/// The panel that shows the frame rate, the memory in use and the draw calls.
class Statistics {
public:
    explicit Statistics(std::shared_ptr<const FontRegistry> fonts);

    /// Returns the panel, up to date.
    const Object& countFrame(int drawCalls);

private:
    std::shared_ptr<Container> _panel = std::make_shared<Container>();
    std::shared_ptr<Text> _figures;
    std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
    int _frames = 0;
};

} // namespace host::gpu
