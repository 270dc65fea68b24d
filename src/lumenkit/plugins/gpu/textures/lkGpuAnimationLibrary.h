#pragma once

#include <string_view>
#include <vector>

#include "host/gpu/Texture.h"

namespace lumenkit {

using TextureSequence = std::vector<host::gpu::TexturePtr>;

/// Remembers the frames that a name prefix stands for, so that each is searched for once.
class lkGpuAnimationLibrary {
public:
    /// Every texture and sub-texture with the prefix that was loaded at the first request, in name order.
    static const TextureSequence& getAnimations(std::string_view prefix);
    static void releaseAnimations(std::string_view prefix);

    /// Logs and answers null when the atlas is not loaded or has no such frames.
    static const TextureSequence* getAnimationSequenceFromAtlas(std::string_view atlasID, std::string_view prefix);
    static void releaseAnimationSequences(std::string_view atlasID);
};

} // namespace lumenkit
