#pragma once

#include "host/gpu/Text.h"
#include "host/runtime/Value.h"

namespace lumenkit {

using host::gpu::HAlign;
using host::gpu::VAlign;

/// The style of a GPU text: `{.fontName = "Playtime", .fontSize = 48, .color = 0xFFFFFF, .autoScale = true}`.
struct lkGpuTextFormat {
    using AutoSize = host::gpu::AutoSize;

    /// The id of a loaded bitmap font, or else a font of the device.
    std::string fontName = "Verdana";
    int fontSize = 11;
    std::uint32_t color = 0;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    /// The font shrinks until the text fits the field.
    bool autoScale = false;
    /// The field takes the size of its text.
    AutoSize autoSize = AutoSize::none;
    bool wordWrap = true;
    /// Further properties of the field, by name: "alpha", "visible", "touchable", "name".
    host::Record extra;

    // Carried along for the format's users; a text node takes its size from `setup`.
    double width = 0;
    double height = 0;
    bool automatic = false;

    lkGpuTextFormat clone() const { return *this; }
    lkGpuTextFormat& centerAlign() {
        hAlign = HAlign::center;
        vAlign = VAlign::center;
        return *this;
    }
};

} // namespace lumenkit
