#pragma once

#include "host/gpu/Quad.h"
#include "host/gpu/Texture.h"

namespace host::gpu {

/// The point of the texture that each corner shows, from (0, 0) at its top left to (1, 1) at its bottom right.
using TexCoords = std::array<Point, 4>;

/// The coordinates that show this window of the texture; a negative size mirrors it.
TexCoords texCoordsOf(const Rect& window);

/// A quad that shows a texture, tinted by its colours.
class Image final : public Quad {
public:
    /// Takes the texture's size. A null texture shows nothing.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return _texture; }
    /// Keeps the image's size.
    void setTexture(const TexturePtr& texture) { change(_texture, texture); }
    /// Takes the size of the texture now shown.
    void readjustSize();

    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { change(_smoothing, smoothing); }

    const TexCoords& texCoords() const { return _texCoords; }
    /// Beyond 0 to 1, a repeat texture or a part of an atlas repeats. For the latter the corners must be a rectangle.
    void setTexCoords(const TexCoords& coords) { change(_texCoords, coords); }

private:
    void build(Mesh& mesh) const override;
    void buildWhole(Mesh& mesh) const;
    void buildRepeats(Mesh& mesh) const;
    void paintContent(Painter& painter, const PaintState& state) const override;

    TexturePtr _texture;
    Smoothing _smoothing = Smoothing::bilinear;
    TexCoords _texCoords = texCoordsOf({0, 0, 1, 1});
};

} // namespace host::gpu
