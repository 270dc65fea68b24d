#pragma once

#include <cstdint>
#include <functional>

#include "lumenkit/render/lkTextFormat.h"

namespace lumenkit {

struct ConsoleLook {
    lkTextFormat format{.font = "Courier New", .size = 12, .color = 0xFFFFFF, .extras = {{"autoSize", "none"}}};
    /// When not full screen.
    int heightInLines = 15;
    double backgroundAlpha = 0.8;
    std::uint32_t backgroundColor = 0x000000;
    bool wordWrap = true;
    bool fullscreen = false;
    /// Whether the backgrounds are white with a tint, or filled in their colour.
    bool useTints = true;
};

/// Registers the commands that show and change the look, which has to outlive them.
void registerLookCommands(ConsoleLook& look, const std::function<void()>& changed);

} // namespace lumenkit
