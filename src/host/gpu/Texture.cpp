/*
 * Builds textures on shared pages and replaces their pixels in place. The constructor turns
 * rectangles in pixels into a size in units and into shares from 0 to 1 of the page and of the
 * untrimmed picture. Both ways of replacing pixels check the bitmap, pass it to the page and then
 * give up the texture's opacity, in that order.
 */
#include "host/gpu/Texture.h"

#include <stdexcept>
#include <utility>

#include "host/gpu/Object.h"

namespace host::gpu {
namespace {

Rect areaOf(const Page& page) {
    return {0, 0, static_cast<double>(page.size().width), static_cast<double>(page.size().height)};
}

// A part at x 64, 32 wide, in a whole that starts at 0 and is 256 wide, gets x 0.25 and width
// 0.125.
Rect asShareOf(const Rect& part, const Rect& whole) {
    if (whole.empty()) return {};
    return {(part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height, part.width / whole.width,
            part.height / whole.height};
}

int roundedUp(double number) { return static_cast<int>(std::ceil(number)); }

} // namespace

TexturePtr Texture::fromBitmap(Bitmap bitmap, TextureOptions options) {
    return std::make_shared<Texture>(std::make_shared<Page>(std::move(bitmap), options));
}

TexturePtr Texture::blank(int width, int height) {
    const auto page = std::make_shared<Page>(PictureSize{width, height}, TextureOptions{});
    // The empty region also makes the texture not whole, so update() and exchange() throw on it.
    return std::make_shared<Texture>(page, Rect{}, areaOf(*page));
}

Texture::Texture(const std::shared_ptr<Page>& page) : Texture(page, areaOf(*page), areaOf(*page)) {}

Texture::Texture(std::shared_ptr<Page> page, const Rect& region, const Rect& frame)
    : _page(std::move(page)),
      _size{frame.width / _page->options().scale, frame.height / _page->options().scale},
      _region(asShareOf(region, areaOf(*_page))),
      _trim(asShareOf({0, 0, region.width, region.height}, frame)),
      _whole(!region.empty() && region == areaOf(*_page) && frame == region),
      _opaque(_page->isOpaque(static_cast<int>(region.x), static_cast<int>(region.y), roundedUp(region.right()),
                              roundedUp(region.bottom()))) {}

void Texture::update(const Bitmap& bitmap) {
    requireWhole(bitmap);
    _page->replace(bitmap);
    becomeTranslucent();
}

void Texture::exchange(Bitmap& bitmap) {
    requireWhole(bitmap);
    _page->exchange(bitmap);
    becomeTranslucent();
}

// The new pixels are not examined, so the texture counts as translucent from the first replacement
// on, and later ones cause no further full repaint.
void Texture::becomeTranslucent() {
    // Its images do not hear of it, and what was painted of them may have left out the blending.
    if (std::exchange(_opaque, false)) Object::repaintEverything();
}

void Texture::requireWhole(const Bitmap& bitmap) const {
    if (!_whole || PictureSize{bitmap.width(), bitmap.height()} != _page->size()) {
        throw std::invalid_argument("a texture can only be updated whole, from a bitmap of its size");
    }
}

} // namespace host::gpu
