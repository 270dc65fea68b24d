/*
 * Turns a texture and its four texture coordinates into patches. A texture that is whole takes one
 * patch, while a part of a page takes one for each repetition that shows in the window. The base's
 * `currentMesh` calls `build` when a member has changed, but opacity is asked of the texture on
 * every paint.
 */
#include "host/gpu/Image.h"

namespace host::gpu {
namespace {

constexpr double mostRepeats = 4096;

Point wholePartOf(Point point) { return {std::floor(point.x), std::floor(point.y)}; }

} // namespace

TexCoords texCoordsOf(const Rect& window) {
    return {cornerOf(window, 0), cornerOf(window, 1), cornerOf(window, 2), cornerOf(window, 3)};
}

Image::Image(TexturePtr texture) : Quad({}), _texture(std::move(texture)) { readjustSize(); }

void Image::readjustSize() { setSize(_texture ? Size{_texture->width(), _texture->height()} : Size{}); }

void Image::paintContent(Painter& painter, const PaintState& state) const {
    Mesh& mesh = currentMesh();
    // Not left to `build`: a texture can be updated without its images knowing.
    mesh.opaquePixels = _texture && _texture->isOpaque();
    painter.paint(mesh, state);
}

void Image::build(Mesh& mesh) const {
    mesh.page = _texture ? _texture->page() : nullptr;
    mesh.smoothing = _smoothing;
    if (_texture) _texture->isWhole() ? buildWhole(mesh) : buildRepeats(mesh);
}

void Image::buildWhole(Mesh& mesh) const {
    // An offset that has scrolled for an hour would leave a float no digits for the fraction.
    const Point shift = mesh.page->options().repeat ? wholePartOf(_texCoords[0]) : Point{};
    Patch& patch = mesh.patches.emplace_back(fullPatch());
    for (std::size_t i = 0; i < patch.size(); ++i) {
        patch[i].u = static_cast<float>(_texCoords[i].x - shift.x);
        patch[i].v = static_cast<float>(_texCoords[i].y - shift.y);
    }
}

/// The device can neither repeat nor pad a part of a page, so each showing of the trimmed part is a patch.
void Image::buildRepeats(Mesh& mesh) const {
    // Whole repeats fall away without changing the picture: 5.25 starts at 0.25. The fourth corner
    // is never read, as a rectangle's other three determine it.
    const Point origin = _texCoords[0] - wholePartOf(_texCoords[0]);
    const Point across = _texCoords[1] - _texCoords[0];
    const Point down = _texCoords[2] - _texCoords[0];
    // Takes a share of the image's width and height to a point of the texture; the inverse leads
    // back from there to a position on the image.
    const Matrix shareToTexture{across.x, across.y, down.x, down.y, origin.x, origin.y};
    const auto toShare = shareToTexture.inverse();
    const Rect window = shareToTexture.apply(Rect{0, 0, 1, 1});
    // No inverse means that the corners span no area. The negated comparison also turns away NaN,
    // which would pass a plain "greater than". A window of 3 by 2 counts as 4 * 3 = 12 repeats.
    if (!toShare || !((window.width + 1) * (window.height + 1) <= mostRepeats)) return;

    const Rect& region = _texture->region();
    const Rect& trim = _texture->trim();
    const Rect size = localBounds();
    const Point first = wholePartOf({window.x, window.y});
    for (int row = 0; first.y + row < window.bottom(); ++row) {
        for (int column = 0; first.x + column < window.right(); ++column) {
            // A trim from 0.25 with a width of 0.5 covers 2.25 to 2.75 in column 2.
            const Rect placed{first.x + column + trim.x, first.y + row + trim.y, trim.width, trim.height};
            const Rect shown = placed.intersected(window);
            // Where the window shows just the trimmed-off margin, there is nothing to draw.
            if (shown.empty()) continue;
            Patch& patch = mesh.patches.emplace_back();
            for (std::size_t i = 0; i < patch.size(); ++i) {
                const Point corner = cornerOf(shown, i);
                const Point share = toShare->apply(corner);
                const Point onPage{region.x + (corner.x - placed.x) / placed.width * region.width,
                                   region.y + (corner.y - placed.y) / placed.height * region.height};
                // Colours are taken at the share of the whole image, so a gradient runs on across
                // the patches instead of starting again in each.
                patch[i] = Vertex::at({share.x * size.width, share.y * size.height}, onPage, colorAt(share));
            }
        }
    }
}

} // namespace host::gpu
