/*
 * Stacks still pictures in one container. Each `using` method finds or takes a texture, and
 * `addImage` puts a new image on top and points `_image` at it, so later changes reach only that
 * one. Library lookups return the texture together with the smoothing flag of the entry it came
 * from. Offsets, flips and turns resize nothing: they change which part of the texture each corner
 * shows.
 */
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace lumenkit {

using host::gpu::Smoothing;

lkGpuSpriteNode::Picture lkGpuSpriteNode::findPicture(std::string_view id) const {
    // An id that names an entry ends the search there: if that entry has no texture, the atlases
    // are not tried.
    if (const lkGpuTextureReference* entry = lkGpuTextureLibrary::getTextureReference(id)) {
        if (auto texture = entry->texture()) return {std::move(texture), entry->smooth};
    } else if (const std::string atlasID = lkGpuTextureLibrary::getTextureAtlasID(id); !atlasID.empty()) {
        return findInAtlas(atlasID, id);
    }
    logError("texture is not found:", id);
    return {};
}

lkGpuSpriteNode::Picture lkGpuSpriteNode::findInAtlas(std::string_view atlasID, std::string_view name) const {
    const lkGpuTextureReference* entry = lkGpuTextureLibrary::getTextureReference(atlasID);
    const auto atlas = entry ? entry->textureAtlas() : nullptr;
    if (auto texture = atlas ? atlas->texture(name) : nullptr) return {std::move(texture), entry->smooth};
    logError("texture is not found:", name, "in", atlasID);
    return {};
}

lkGpuSpriteNode& lkGpuSpriteNode::usingTextureFromLibrary(std::string_view id) {
    const Picture picture = findPicture(id);
    return usingTexture(picture.texture, picture.smooth);
}

lkGpuSpriteNode& lkGpuSpriteNode::usingTextureFromLibraryAtlas(std::string_view atlasID, std::string_view name) {
    const Picture picture = findInAtlas(atlasID, name);
    return usingTexture(picture.texture, picture.smooth);
}

lkGpuSpriteNode& lkGpuSpriteNode::addImage(host::gpu::TexturePtr texture) {
    _image = std::make_shared<host::gpu::Image>(std::move(texture));
    _sprite->addChild(_image);
    return *this;
}

lkGpuSpriteNode& lkGpuSpriteNode::usingTexture(host::gpu::TexturePtr texture, bool smoothing) {
    addImage(std::move(texture));
    _image->setSmoothing(smoothing ? Smoothing::trilinear : Smoothing::none);
    refresh();
    return *this;
}

lkGpuSpriteNode& lkGpuSpriteNode::usingBitmap(host::Bitmap bitmap, Smoothing smoothing) {
    addImage(host::gpu::Texture::fromBitmap(std::move(bitmap)));
    // Any other value leaves the image with the smoothing it was made with.
    if (smoothing == Smoothing::bilinear || smoothing == Smoothing::none) _image->setSmoothing(smoothing);
    refresh();
    return *this;
}

host::gpu::Image& lkGpuSpriteNode::image() const {
    if (!_image) throw std::logic_error("an lkGpuSpriteNode has no image before its first picture");
    return *_image;
}

lkGpuSpriteNode& lkGpuSpriteNode::refreshTextureFromLibrary(std::string_view id) {
    if (!_image) return usingTextureFromLibrary(id);
    _image->setTexture(findPicture(id).texture);
    // The new texture's size has to be taken on before `refresh`, which centres by it.
    _image->readjustSize();
    refresh();
    return *this;
}

lkGpuSpriteNode& lkGpuSpriteNode::smooth(bool on) {
    // Without an image the call is dropped and does not carry over to a picture added later.
    if (_image) _smooth = on;
    return tempSmooth(false);
}

lkGpuSpriteNode& lkGpuSpriteNode::tempSmooth(bool on) {
    if (_image) _image->setSmoothing(on || _smooth ? Smoothing::trilinear : Smoothing::none);
    return *this;
}

// Only trilinear counts, so a bitmap with bilinear smoothing reports false.
bool lkGpuSpriteNode::isSmooth() const { return _image && _image->smoothing() == Smoothing::trilinear; }

// The corners go top left, top right, bottom left, bottom right; `operation` serves only the log.
lkGpuSpriteNode& lkGpuSpriteNode::setTexCoords(std::string_view operation, const host::gpu::TexCoords& coords) {
    if (!_image) {
        log(operation, "needs an image");
        return *this;
    }
    _image->setTexCoords(coords);
    return *this;
}

lkGpuSpriteNode& lkGpuSpriteNode::tile(double across, double down) {
    const Point topLeft = _image ? _image->texCoords()[0] : Point{};
    return setTexCoords("tile", {topLeft, {across, 0}, {0, down}, {across, down}});
}

// A negative extent mirrors: `flipHorizontal` passes (1, 0, -1, 1), so the coordinates run from 1
// at the left to 0 at the right.
lkGpuSpriteNode& lkGpuSpriteNode::repeatTileOffset(double x, double y, double across, double down) {
    return setTexCoords("repeatTileOffset", host::gpu::texCoordsOf({x, y, across, down}));
}

// The top left corner shows the texture's top right, (1, 0). The values are fixed, so a second
// call turns no further.
lkGpuSpriteNode& lkGpuSpriteNode::rotate90() { return setTexCoords("rotate90", {Point{1, 0}, {1, 1}, {0, 0}, {0, 1}}); }

} // namespace lumenkit
