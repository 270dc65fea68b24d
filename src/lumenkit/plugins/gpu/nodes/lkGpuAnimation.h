#pragma once

#include "lumenkit/lkObject.h"
#include "lumenkit/plugins/gpu/textures/lkGpuAnimationLibrary.h"

namespace lumenkit {

/// One named animation of an `lkGpuAnimatedSpriteNode`.
class lkGpuAnimation final : public lkObject {
public:
    lkGpuAnimation& setup(const TextureSequence& textures, double framesPerSecond = 12, bool smoothed = false);
    lkGpuAnimation& append(const TextureSequence& textures);

    const TextureSequence& sequence() const { return _sequence; }
    int numFrames() const { return static_cast<int>(_sequence.size()); }

    double fps = 12;
    bool smooth = false;
    /// The frame that the node showed last.
    int currentFrame = 0;

private:
    void onRelease() override { _sequence.clear(); }

    TextureSequence _sequence;
};

} // namespace lumenkit
