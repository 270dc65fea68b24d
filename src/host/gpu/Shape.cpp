/*
 * Draws a rounded rectangle as a mesh fitted to the pixel density at which it is shown. Painting
 * rebuilds the mesh when that density differs from the last one, and a new colour forces this by
 * setting the stored density to 0. The smooth edge comes from vertices that fade to transparent,
 * not from a texture.
 */
#include "host/gpu/Shape.h"

#include <numbers>
#include <utility>

namespace host::gpu {

std::shared_ptr<Shape> Shape::circle(double radius, std::uint32_t color) {
    return std::make_shared<Shape>(Rect{-radius, -radius, 2 * radius, 2 * radius}, radius, color);
}

Shape::Shape(const Rect& area, double cornerRadius, std::uint32_t color)
    : _area(area), _radius(std::max(0.0, std::min({cornerRadius, area.width / 2, area.height / 2}))), _color(color) {}

void Shape::setColor(std::uint32_t color) {
    if (std::exchange(_color, color) == color) return;
    _density = 0;
    changed();
}

void Shape::paintContent(Painter& painter, const PaintState& state) const {
    const double density = state.localDensity();
    // Zero, infinite and NaN densities stop here: `build` divides by the density, and 0 marks a
    // stale mesh.
    if (_area.empty() || !std::isnormal(density)) return;
    if (density != _density) build(density);
    painter.paint(_mesh, state);
}

/// Strips from the top down, each between two points of the outline and their mirror images, inside a rim one pixel
/// wide that fades out.
void Shape::build(double density) const {
    _density = density;
    _mesh.patches.clear();
    const VertexColor solid = VertexColor::of(_color);
    // Square corners need no strips and get no rim.
    if (_radius == 0) return _mesh.patches.push_back(makePatch(_area, {}, solid));

    // Half a pixel in local units: 0.25 at density 2. Held to the radius, so that the inner points
    // don't cross the corner's centre.
    const double halfRim = std::min(0.5 / density, _radius);
    // Larger corners on screen get more steps: a radius of 100 at density 1 takes 20.
    const int steps = static_cast<int>(std::clamp(2 * std::sqrt(_radius * density), 2.0, 48.0));
    const auto mirrored = [&](Vertex vertex) {
        vertex.x = static_cast<float>(2 * _area.center().x - vertex.x);
        return vertex;
    };
    struct Edge {
        Vertex inner, outer;
    };
    // Down the right side: points 0 to `steps` round the upper corner, the rest the lower one.
    const auto edgeAt = [&](int point) {
        const bool upper = point <= steps;
        // Point `steps` + 1 repeats the quarter turn of point `steps`, but round the lower centre,
        // so the strip between them is the straight side. The last point has turned by half a
        // circle and faces down.
        const double angle = (upper ? point : point - 1) * std::numbers::pi / 2 / steps;
        const Point centre{_area.right() - _radius, upper ? _area.y + _radius : _area.bottom() - _radius};
        const Point outward{std::sin(angle), -std::cos(angle)};
        return Edge{Vertex::at(centre + outward * (_radius - halfRim), {}, solid),
                    Vertex::at(centre + outward * (_radius + halfRim), {}, {0, 0, 0, 0})};
    };
    // Closes the rim along the flat top or bottom, where the side strips leave a gap between the
    // two corners.
    const auto addRimAcross = [&](const Edge& edge) {
        _mesh.patches.push_back({mirrored(edge.outer), edge.outer, mirrored(edge.inner), edge.inner});
    };

    Edge above = edgeAt(0);
    addRimAcross(above);
    for (int point = 1; point <= 2 * steps + 1; ++point) {
        const Edge below = edgeAt(point);
        // Three patches to a strip: the solid middle, the right rim and the left rim.
        _mesh.patches.push_back({mirrored(above.inner), above.inner, mirrored(below.inner), below.inner});
        _mesh.patches.push_back({above.inner, above.outer, below.inner, below.outer});
        _mesh.patches.push_back(
            {mirrored(above.outer), mirrored(above.inner), mirrored(below.outer), mirrored(below.inner)});
        above = below;
    }
    addRimAcross(above);
}

} // namespace host::gpu
