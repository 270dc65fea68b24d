#pragma once

#include "host/gpu/Container.h"
#include "host/gpu/Image.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"

namespace lumenkit {

/// Still pictures: `_icon->usingTextureFromLibrary("star").center().attach()`.
class lkGpuSpriteNode final : public Chained<lkGpuSpriteNode, lkGpuSceneNode> {
public:
    // Each adds an image on top of those that the node has. A missing picture logs an error and adds an empty one.
    /// An entry of the texture library, or else the sub-texture of that name in any loaded atlas.
    lkGpuSpriteNode& usingTextureFromLibrary(std::string_view id);
    lkGpuSpriteNode& usingTextureFromLibraryAtlas(std::string_view atlasID, std::string_view name);
    lkGpuSpriteNode& usingTexture(host::gpu::TexturePtr texture, bool smoothing = true);
    lkGpuSpriteNode& usingBitmap(host::Bitmap bitmap, host::gpu::Smoothing smoothing = host::gpu::Smoothing::bilinear);

    /// Takes a clip rectangle.
    host::gpu::Container& sprite() const { return *_sprite; }
    /// The image added last, which takes a tint, a blend mode or another texture. Throws when there is none.
    host::gpu::Image& image() const;

    // The rest act on the image added last.
    /// Shows another picture, at its own size.
    lkGpuSpriteNode& refreshTextureFromLibrary(std::string_view id);

    lkGpuSpriteNode& smooth(bool on = true);
    /// Smooths for a while; off goes back to what `smooth` last set.
    lkGpuSpriteNode& tempSmooth(bool on = true);
    bool isSmooth() const;

    // Without an image, each of these logs and changes nothing.
    /// Shows the texture that many times across and down; the top-left corner keeps what it shows.
    lkGpuSpriteNode& tile(double across, double down);
    /// Offsets are in texture widths and heights; raising `x` moves the picture left.
    lkGpuSpriteNode& repeatOffset(double x, double y) { return repeatTileOffset(x, y, 1, 1); }
    lkGpuSpriteNode& repeatTileOffset(double x, double y, double across, double down);
    /// A quarter turn to the left.
    lkGpuSpriteNode& rotate90();
    lkGpuSpriteNode& flipHorizontal(bool on = true) { return on ? repeatTileOffset(1, 0, -1, 1) : identity(); }
    lkGpuSpriteNode& flipVertical(bool on = true) { return on ? repeatTileOffset(0, 1, 1, -1) : identity(); }

private:
    struct Picture {
        host::gpu::TexturePtr texture;
        bool smooth = false;
    };

    void onCreate() override { setContent(_sprite); }
    lkGpuSpriteNode& addImage(host::gpu::TexturePtr texture);
    lkGpuSpriteNode& setTexCoords(std::string_view operation, const host::gpu::TexCoords& coords);
    lkGpuSpriteNode& identity() { return repeatTileOffset(0, 0, 1, 1); }
    Picture findPicture(std::string_view id) const;
    Picture findInAtlas(std::string_view atlasID, std::string_view name) const;

    std::shared_ptr<host::gpu::Container> _sprite = std::make_shared<host::gpu::Container>();
    std::shared_ptr<host::gpu::Image> _image;
    bool _smooth = false;
};

} // namespace lumenkit
