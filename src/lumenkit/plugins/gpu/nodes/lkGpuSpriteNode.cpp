#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace lumenkit {

using host::gpu::Smoothing;

lkGpuSpriteNode::Picture lkGpuSpriteNode::findPicture(std::string_view id) const {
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

lkGpuSpriteNode& lkGpuSpriteNode::usingTexture(host::gpu::TexturePtr texture, bool smoothing) {
    _image = std::make_shared<host::gpu::Image>(std::move(texture));
    _sprite->addChild(_image);
    _image->setSmoothing(smoothing ? Smoothing::trilinear : Smoothing::none);
    refresh();
    return *this;
}

lkGpuSpriteNode& lkGpuSpriteNode::usingBitmap(host::Bitmap bitmap, Smoothing smoothing) {
    return usingTexture(host::gpu::Texture::fromBitmap(std::move(bitmap)), smoothing != Smoothing::none);
}

host::gpu::Image& lkGpuSpriteNode::image() const {
    if (!_image) throw std::logic_error("an lkGpuSpriteNode has no image before its first picture");
    return *_image;
}

lkGpuSpriteNode& lkGpuSpriteNode::refreshTextureFromLibrary(std::string_view id) {
    if (!_image) return usingTextureFromLibrary(id);
    _image->setTexture(findPicture(id).texture);
    _image->readjustSize();
    refresh();
    return *this;
}

lkGpuSpriteNode& lkGpuSpriteNode::smooth(bool on) {
    if (_image) _smooth = on;
    return tempSmooth(false);
}

lkGpuSpriteNode& lkGpuSpriteNode::tempSmooth(bool on) {
    if (_image) _image->setSmoothing(on || _smooth ? Smoothing::trilinear : Smoothing::none);
    return *this;
}

bool lkGpuSpriteNode::isSmooth() const { return _image && _image->smoothing() == Smoothing::trilinear; }

lkGpuSpriteNode& lkGpuSpriteNode::repeatTileOffset(double x, double y, double across, double down) {
    image().setTexCoords(host::gpu::texCoordsOf({x, y, across, down}));
    return *this;
}

lkGpuSpriteNode& lkGpuSpriteNode::rotate90() {
    image().setTexCoords({Point{1, 0}, {1, 1}, {0, 0}, {0, 1}});
    return *this;
}

} // namespace lumenkit
