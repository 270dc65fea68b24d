#pragma once

#include "host/gpu/Object.h"

namespace host::gpu {

/// A rounded rectangle or a circle in one flat colour, with edges that stay smooth at any scale.
class Shape final : public Object {
public:
    static std::shared_ptr<Shape> circle(double radius, std::uint32_t color);

    /// The radius is held to half the shorter side.
    Shape(const Rect& area, double cornerRadius, std::uint32_t color);

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);

    Rect localBounds() const override { return _area; }

private:
    void build(double density) const;
    void paintContent(Painter& painter, const PaintState& state) const override;

    Rect _area;
    double _radius;
    std::uint32_t _color;
    mutable Mesh _mesh;
    /// What the mesh was built for; 0 when it is stale.
    mutable double _density = 0;
};

} // namespace host::gpu
