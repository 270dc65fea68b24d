/*
 * Keeps a rectangle's mesh and rebuilds it on demand after a change, with colours blended between
 * the four corners.
 */
#include "host/gpu/Quad.h"

#include <utility>

namespace host::gpu {

Quad::Quad(Size size, std::uint32_t color) : _size(size), _colors{color, color, color, color} {}

VertexColor Quad::colorAt(Point share) const {
    // Blends along the top and bottom edges, then between them. Rounding can carry a share
    // slightly past 0 or 1, hence the clamp below.
    const auto blended = [&](auto valueOf) {
        return std::lerp(std::lerp(valueOf(0), valueOf(1), share.x), std::lerp(valueOf(2), valueOf(3), share.x),
                         share.y);
    };
    const auto channel = [&](int shift) {
        const double value = blended([&](int corner) { return static_cast<double>(_colors[corner] >> shift & 0xFF); });
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
    };
    return VertexColor::of(channel(16) | channel(8) | channel(0), blended([&](int corner) { return _alphas[corner]; }));
}

Patch Quad::fullPatch() const {
    Patch patch = makePatch(localBounds(), {}, {});
    for (std::size_t i = 0; i < patch.size(); ++i) patch[i].color = VertexColor::of(_colors[i], _alphas[i]);
    return patch;
}

Mesh& Quad::currentMesh() const {
    if (std::exchange(_meshStale, false)) {
        // `build` appends, so old patches must go first; the vector keeps its memory for the new
        // ones.
        _mesh.patches.clear();
        build(_mesh);
    }
    return _mesh;
}

} // namespace host::gpu
