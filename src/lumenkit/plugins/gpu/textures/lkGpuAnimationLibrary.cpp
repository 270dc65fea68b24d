/*
 * Caches the frames found by name prefix, once over all textures of the asset loader and once for
 * each atlas. Both getters look in their cache first and search only on a miss. What they hand out
 * points into the cache, so it must not be used after the matching release.
 */
#include "lumenkit/plugins/gpu/textures/lkGpuAnimationLibrary.h"

#include "host/gpu/AssetQueue.h"
#include "lumenkit/lk.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace lumenkit {
namespace {

using Sequences = std::map<std::string, TextureSequence, std::less<>>;

struct Caches {
    Sequences byPrefix;
    std::map<std::string, Sequences> byAtlas;
};

} // namespace

const TextureSequence& lkGpuAnimationLibrary::getAnimations(std::string_view prefix) {
    Sequences& cache = perApp<Caches>().byPrefix;
    if (const auto cached = cache.find(prefix); cached != cache.end()) return cached->second;
    // An empty result is kept as well: a prefix asked for before its textures are there stays
    // empty until `releaseAnimations`.
    return cache[std::string(prefix)] = lkGpuTextureLibrary::assetManager().textures(prefix);
}

void lkGpuAnimationLibrary::releaseAnimations(std::string_view prefix) {
    perApp<Caches>().byPrefix.erase(std::string(prefix));
}

const TextureSequence* lkGpuAnimationLibrary::getAnimationSequenceFromAtlas(std::string_view atlasID,
                                                                            std::string_view prefix) {
    Sequences& cache = perApp<Caches>().byAtlas[std::string(atlasID)];
    if (const auto cached = cache.find(prefix); cached != cache.end()) return &cached->second;

    const lkGpuTextureReference* entry = lkGpuTextureLibrary::getTextureReference(atlasID);
    const auto atlas = entry ? entry->textureAtlas() : nullptr;
    TextureSequence frames = atlas ? atlas->textures(prefix) : TextureSequence();
    // Only found frames are kept, so a request that came before the atlas was loaded can succeed
    // later. Map entries do not move when others are added, so the pointer holds until the
    // release.
    if (!frames.empty()) return &(cache[std::string(prefix)] = std::move(frames));
    lk::log("animation", prefix, "not found in", atlasID);
    return nullptr;
}

void lkGpuAnimationLibrary::releaseAnimationSequences(std::string_view atlasID) {
    perApp<Caches>().byAtlas.erase(std::string(atlasID));
}

} // namespace lumenkit
