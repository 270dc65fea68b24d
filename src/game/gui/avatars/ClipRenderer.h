#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gui/Layout.h"
#include "host/runtime/Bitmap.h"
#include "host/runtime/Signal.h"

namespace host {
class ClipFramePainter;
class TimelineClip;
} // namespace host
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
    /// What `showClip` is given.
    struct View {
        Size size;
        double scale = 1;
        Point origin;
        double quality = 1;
    };

    /// Reads the pooled clip of that name on a worker, and paints there the first picture that each of those views
    /// would show on the frame of that label: a renderer that shows one later spends no frame on either.
    /// With `paintsAhead`, the renderer's painter goes on from what the first pictures' painter has drawn.
    static void prepare(const std::string& name, const std::string& label, const std::vector<View>& views,
                        bool paintsAhead = false);
    /// Paints on a worker, with the pooled clip of that name, the first picture of that view for the next renderer
    /// that shows it, which takes it. A clip that is not in the pool is left alone.
    static void prepareOnce(const std::string& name, const std::string& label, const View& view);
    /// Views that depend on the clip's box.
    using Views = std::function<std::vector<View>(const Rect& box)>;
    /// The same, for views that are known only once the clip has been read. With `keepsFrames`, the first picture is
    /// also trimmed there, for a renderer that keeps its frames.
    static void prepareFitted(const std::string& name, const std::string& label, Views views, bool paintsAhead = false,
                              bool keepsFrames = false);

protected:
    /// A pooled clip outlives its renderer, for the next one that asks for it.
    enum class Pooling { pooled, none };

    /// Answers the clip's width as drawn. A clip that cannot be read is reported, and nothing is shown.
    double useClip(std::string_view name, int fps, Pooling pooling = Pooling::pooled);
    /// Makes the first picture: `size` units of the clip, scaled by `scale` with its origin at `origin`, at `quality`
    /// pixels to the unit.
    void showClip(Size size, double scale, Point origin, double quality = 1);
    void showClip(const View& view) { showClip(view.size, view.scale, view.origin, view.quality); }
    /// Keeps a texture of each idle frame, so that it is drawn only once, and paints those not yet shown on a worker.
    void cacheFrames() {
        _caches = true;
        paintAhead();
    }
    /// Paints the frame after the one shown on a worker, so that showing it costs the main thread only the upload.
    /// For a large clip that is drawn afresh on each of its frames.
    void paintAhead();
    /// Also paints ahead the frame of that label and the one after, as the clip is about to jump there.
    void foresee(std::string_view label);
    /// Keeps those frames painted ahead, as the clip may jump to any of them at any moment.
    void keepForeseen(std::vector<int> frames);
    /// The first frame of that animation, and the number of its frames.
    std::optional<std::pair<int, int>> animationSpan(std::string_view animation) const;
    lkAnimatedSpriteNode& clip() const { return *_node; }

    virtual void onAnimationEnd() {}

private:
    using TexturePtr = std::shared_ptr<host::gpu::Texture>;

    void onPreRelease() override;
    /// A frame painted on a worker.
    struct Painted {
        int frame = 0;
        host::Bitmap bitmap;
    };

    void onAnimationRender(std::string_view animation);
    const host::Bitmap& draw();
    /// Prepared ahead if it was, or else drawn now.
    const host::Bitmap& firstPicture(const View& view);
    /// The current frame: painted ahead if it was foreseen, or else now.
    const host::Bitmap& currentPicture();
    void paintNextFrame();
    void paintForeseenFrame();
    void paintFrameAhead(int frame);
    int nextFrame() const;
    /// Whether the frame belongs to an idle loop, the only frames that are kept as textures.
    bool isCachable(int frame) const;
    /// The first idle frame after the one shown that has no texture yet.
    std::optional<int> nextUncachedFrame() const;
    /// False when every idle frame has its texture.
    bool cacheNextFrame();

    std::shared_ptr<host::TimelineClip> _clip;
    std::string _name;
    /// Empty unless the clip is pooled.
    std::string _poolName;
    Link<lkAnimatedSpriteNode> _node;
    Link<lkGpuSpriteNode> _picture;

    host::Matrix _fit;
    double _quality = 1;
    /// Of every picture, in pixels.
    int _width = 0, _height = 0;
    host::Bitmap _bitmap;
    TexturePtr _texture;
    bool _caches = false;
    std::map<int, TexturePtr> _cache;

    /// Only one job at a time uses it, so that it needs no lock.
    std::shared_ptr<host::ClipFramePainter> _aheadPainter;
    host::Connection _painting;
    bool _paintingAhead = false;
    std::optional<Painted> _painted;
    std::vector<int> _foreseenFrames;
    /// Whether the foreseen frames are kept once shown.
    bool _keepsForeseen = false;
    std::vector<Painted> _foreseen;
    /// The bitmap last shown, for the next job to paint over.
    host::Bitmap _spare;
};

} // namespace game
