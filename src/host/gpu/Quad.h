#pragma once

#include "host/gpu/Object.h"

namespace host::gpu {

/// A rectangle with a colour (0xRRGGBB) and an opacity for each corner: 0 top left, 1 top right, 2 bottom left,
/// 3 bottom right.
class Quad : public Object {
public:
    explicit Quad(Size size, std::uint32_t color = 0xFFFFFF);

    std::uint32_t color() const { return _colors[0]; }
    void setColor(std::uint32_t color) { setCornerColors({color, color, color, color}); }
    void setCornerColors(const std::array<std::uint32_t, 4>& colors) { change(_colors, colors); }
    void setCornerAlphas(const std::array<double, 4>& alphas) { change(_alphas, alphas); }

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void prefetchContent() const override {
        if (!_meshStale && !_mesh.patches.empty()) __builtin_prefetch(_mesh.patches.data());
    }

protected:
    /// Sets a member that the mesh is built from.
    template <class T>
    void change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        _meshStale = true;
        changed();
    }

    void setSize(Size size) { change(_size, size); }
    /// The colour at a point given in shares of the width and height.
    VertexColor colorAt(Point share) const;
    /// The whole rectangle, in its colours.
    Patch fullPatch() const;
    Mesh& currentMesh() const;

private:
    /// Fills a mesh that has no patches.
    virtual void build(Mesh& mesh) const { mesh.patches.push_back(fullPatch()); }
    void paintContent(Painter& painter, const PaintState& state) const override { painter.paint(currentMesh(), state); }

    // Painting reads the mesh alone, so it comes first.
    mutable Mesh _mesh;
    mutable bool _meshStale = true;
    Size _size;
    std::array<std::uint32_t, 4> _colors;
    std::array<double, 4> _alphas{1, 1, 1, 1};
};

} // namespace host::gpu
