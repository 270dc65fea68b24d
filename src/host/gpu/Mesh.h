#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/runtime/Geometry.h"

namespace host::gpu {

class Page;

enum class Blend : std::uint8_t {
    inherit, ///< the parent's; normal at the root
    none,    ///< replaces what lies beneath
    normal,
    add,
    multiply,
    screen,
};

enum class Smoothing : std::uint8_t { none, bilinear, trilinear };

/// Premultiplied.
struct VertexColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static VertexColor of(std::uint32_t rgb, double alpha = 1);

    friend bool operator==(VertexColor, VertexColor) = default;
};

struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    VertexColor color;

    static Vertex at(Point position, Point onPage, VertexColor color) {
        return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(onPage.x),
                static_cast<float>(onPage.y), color};
    }
};

/// Two triangles, by their corners: top left, top right, bottom left, bottom right.
using Patch = std::array<Vertex, 4>;

/// The corner of that number, counted as in a patch.
inline Point cornerOf(const Rect& rect, std::size_t corner) {
    return {corner % 2 == 0 ? rect.x : rect.right(), corner < 2 ? rect.y : rect.bottom()};
}

/// Shows the `region` of a page over the `area`.
Patch makePatch(const Rect& area, const Rect& region, VertexColor color);

/// What one object draws, in its own coordinates.
struct Mesh {
    /// Null for plain colours.
    std::shared_ptr<Page> page;
    Smoothing smoothing = Smoothing::bilinear;
    /// The part of the page that is shown has no translucent pixel.
    bool opaquePixels = true;
    std::vector<Patch> patches;
};

} // namespace host::gpu
