#pragma once

#include <map>

#include "game/gui/Layout.h"
#include "host/runtime/Bitmap.h"

namespace host {
class TimelineClip;
}
namespace host::gpu {
class Texture;
}
namespace lumenkit {
class lkAnimatedSpriteNode;
}

namespace game {

/// Shows a vector clip in the GPU tree: each new frame is drawn into a bitmap and uploaded. The clip itself is never
/// on the stage.
class ClipRenderer : public lkWidget {
public:
    static void declare(Type<ClipRenderer>& type);

protected:
    /// A pooled clip outlives its renderer, for the next one that asks for it.
    enum class Pooling { pooled, none };

    /// Answers the clip's width as drawn. A clip that cannot be read is reported, and nothing is shown.
    double useClip(std::string_view name, int fps, Pooling pooling = Pooling::pooled);
    /// Makes the first picture: `size` units of the clip, scaled by `scale` with its origin at `origin`, at `quality`
    /// pixels to the unit.
    void showClip(Size size, double scale, Point origin, double quality = 1);
    /// Keeps a texture of each frame, so that it is drawn only once.
    void cacheFrames() { _caches = true; }
    lkAnimatedSpriteNode& clip() const { return *_node; }

    virtual void onAnimationEnd() {}

private:
    using TexturePtr = std::shared_ptr<host::gpu::Texture>;

    void onPreRelease() override;
    void onAnimationRender();
    const host::Bitmap& draw();

    std::shared_ptr<host::TimelineClip> _clip;
    /// Empty unless the clip is pooled.
    std::string _poolName;
    Link<lkAnimatedSpriteNode> _node;
    Link<lkGpuSpriteNode> _picture;

    host::Matrix _fit;
    double _quality = 1;
    host::Bitmap _bitmap;
    TexturePtr _texture;
    bool _caches = false;
    std::map<int, TexturePtr> _cache;
};

} // namespace game
