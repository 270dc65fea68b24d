#include "game/gui/avatars/ClipRenderer.h"

#include "host/display/clip/TimelineClip.h"
#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

namespace game {

namespace {

struct ClipPool {
    std::multimap<std::string, std::shared_ptr<host::TimelineClip>, std::less<>> free;
};

std::shared_ptr<host::TimelineClip> takeClip(std::string_view name) {
    auto& free = perApp<ClipPool>().free;
    const auto pooled = free.find(name);
    return pooled != free.end() ? free.extract(pooled).mapped() : host::TimelineClip::load(name);
}

} // namespace

void ClipRenderer::declare(Type<ClipRenderer>& type) {
    type.on(hook::onAnimationRender, &ClipRenderer::onAnimationRender);
    type.on(hook::onAnimationEnd, &ClipRenderer::onAnimationEnd);
}

double ClipRenderer::useClip(std::string_view name, int fps, Pooling pooling) {
    _node = create<lkAnimatedSpriteNode>();
    try {
        _clip = takeClip(name);
    } catch (const host::ClipError& error) {
        showProblem(error.what());
        return 0;
    }
    if (pooling == Pooling::pooled) _poolName = name;
    _node->usingTimelineClip(_clip, fps);
    return _clip->localBounds().width;
}

void ClipRenderer::showClip(Size size, double scale, Point origin, double quality) {
    if (!_clip) return;
    using host::Matrix;
    _quality = quality;
    _fit = Matrix::scaling(scale, scale)
               .then(Matrix::translation(origin.x, origin.y))
               .then(Matrix::scaling(quality, quality));
    _bitmap = {host::truncated(size.width * quality), host::truncated(size.height * quality)};
    _texture = drawNewTexture();
    _picture = create<lkGpuSpriteNode>().usingTexture(_texture).attach();
}

void ClipRenderer::onAnimationRender(std::string_view animation) {
    // Painting a frame costs far more than all the rest of a run that shows nothing.
    if (!host::Host::current().gpu().backend().draws()) return;
    if (!_cachedAnimation.empty() && animation == _cachedAnimation) {
        TexturePtr& cached = _cache[_clip->currentFrame()];
        if (!cached) cached = drawNewTexture();
        _picture->image().setTexture(cached);
    } else {
        _texture->update(draw());
        _picture->image().setTexture(_texture);
    }
}

const host::Bitmap& ClipRenderer::draw() {
    std::ranges::fill(_bitmap.pixels(), 0);
    host::drawInto(_bitmap, *_clip, _fit);
    return _bitmap;
}

ClipRenderer::TexturePtr ClipRenderer::drawNewTexture() {
    return host::gpu::Texture::fromBitmap(draw(), {.scale = _quality});
}

void ClipRenderer::onPreRelease() {
    // The node takes its frame handlers off the clip as it goes.
    _node.release();
    if (!_poolName.empty()) perApp<ClipPool>().free.emplace(_poolName, std::move(_clip));
}

} // namespace game
