/*
 * Takes one library entry from unloaded through loading to loaded and back. `queue` hands its
 * files to the shared asset loader and keeps the key it gets; `confirmLoaded`, called when the
 * report is done, uses that key to see what came. `unload` removes the content again, along with
 * the font registration or the cached animations that depend on it.
 */
#include "lumenkit/plugins/gpu/textures/lkGpuTextureReference.h"

#include "host/gpu/AssetQueue.h"
#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "lumenkit/plugins/gpu/textures/lkGpuAnimationLibrary.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"
#include "lumenkit/utils/CacheBuster.h"

namespace lumenkit {
namespace {

host::gpu::AssetQueue& assets() { return lkGpuTextureLibrary::assetManager(); }
host::gpu::FontRegistry& fonts() { return *host::Host::current().gpu().fonts(); }

} // namespace

lkGpuTextureReference& lkGpuTextureReference::setup(std::string_view id) {
    _id = id;
    return *this;
}

void lkGpuTextureReference::queue() {
    // The library may call this twice for one entry, from `queueTexture` and again when the report
    // starts; the second call must do nothing.
    if (_state != State::unloaded) return;
    _state = State::loading;

    // Fonts get mipmaps because `registerFont` sets trilinear smoothing, which blends between mip
    // levels.
    const host::gpu::TextureOptions options{.scale = scale, .mipMaps = isFont, .repeat = repeat};
    if (!extension.empty()) {
        _key = assets().enqueue(path + "." + extension, {}, options);
    } else if (remote) {
        _key = assets().enqueue(cacheBust ? withCacheBuster(path) : path, _id, options);
    } else {
        _key = assets().enqueue(path, {}, options);
    }
    // Path "ui/hero" with extension "png" queues "ui/hero.png" and "ui/hero.xml". Only the
    // picture's key is kept, and the atlas or font is later looked up under it.
    if (isAtlas) assets().enqueue(path + ".xml");
    if (isFont) assets().enqueue(path + ".fnt");
}

void lkGpuTextureReference::confirmLoaded() {
    if (!loading()) {
        log("confirm load messed up", _id);
        return;
    }
    if (isAtlas) _atlas = textureAtlas();
    const bool came = isFont ? registerFont() : isAtlas ? _atlas != nullptr : texture() != nullptr;
    // A failed entry goes back to unloaded, so it can be queued again.
    _state = came ? State::loaded : State::unloaded;
}

bool lkGpuTextureReference::registerFont() const {
    const auto font = assets().font(_key);
    if (!font) return false;
    font->setSmoothing(host::gpu::Smoothing::trilinear);
    fonts().add(_id, font);
    return true;
}

void lkGpuTextureReference::unload() {
    if (!loaded()) {
        log(loading() ? "attempting to unload somethign that is loading:" : "unload messed up", _id);
        return;
    }
    _state = State::unloaded;
    _atlas.reset();
    assets().remove(_key);
    // Otherwise `getAnimationSequenceFromAtlas` would go on answering with frames of the removed
    // atlas.
    if (isAtlas) lkGpuAnimationLibrary::releaseAnimationSequences(_id);
    if (isFont) fonts().remove(_id);
}

host::gpu::TexturePtr lkGpuTextureReference::texture() const { return assets().texture(_key); }

std::shared_ptr<const host::gpu::Atlas> lkGpuTextureReference::textureAtlas() const {
    if (_atlas) return _atlas;
    auto atlas = assets().atlas(_key);
    // The key is empty until the entry has been queued, so the id is logged instead.
    if (!atlas) logError("atlas is not found:", _key.empty() ? _id : _key);
    return atlas;
}

} // namespace lumenkit
