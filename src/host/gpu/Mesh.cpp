/*
 * Packs colours into premultiplied bytes and pairs the corners of two rectangles into a patch.
 */
#include "host/gpu/Mesh.h"

namespace host::gpu {

VertexColor VertexColor::of(std::uint32_t rgb, double alpha) {
    // NaN fails the comparison and becomes 0. At an alpha of 0.5, a channel of 255 becomes 128.
    const double held = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto channel = [&](std::uint32_t bits) {
        return static_cast<std::uint8_t>(std::lround((bits & 0xFF) * held));
    };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(0xFF)};
}

Patch makePatch(const Rect& area, const Rect& region, VertexColor color) {
    Patch patch;
    for (std::size_t i = 0; i < patch.size(); ++i) patch[i] = Vertex::at(cornerOf(area, i), cornerOf(region, i), color);
    return patch;
}

} // namespace host::gpu
