#pragma once

#include "host/gpu/Mesh.h"

namespace host::gpu {

/// Patches that are drawn with one call.
struct Batch {
    /// The most that 16-bit indices reach.
    static constexpr std::size_t mostPatches = 16384;

    /// Null for plain colours.
    std::shared_ptr<Page> page;
    Smoothing smoothing = Smoothing::none;
    Blend blend = Blend::normal;
    /// In stage coordinates.
    Rect clip;
    /// False when every vertex is opaque white.
    bool tinted = false;
    /// The range in the frame's patches.
    std::size_t first = 0;
    std::size_t count = 0;
};

/// A rectangle of window pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// All that a backend needs to draw one picture. A copy can be kept and drawn again later.
struct Frame {
    /// The whole window, and the part of it that shows `stage`. The rest is black.
    PixelRect window;
    PixelRect viewport;
    Size stage;
    std::uint32_t clearColor = 0;
    /// In stage coordinates.
    std::vector<Patch> patches;
    std::vector<Batch> batches;
};

} // namespace host::gpu
