/*
 * Fills one animation: `setup` replaces the sequence, rate and smoothing together, while `append`
 * only adds frames at the end, which makes a run longer at the same rate.
 */
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimation.h"

namespace lumenkit {

lkGpuAnimation& lkGpuAnimation::setup(const TextureSequence& textures, double framesPerSecond, bool smoothed) {
    _sequence = textures;
    fps = framesPerSecond;
    smooth = smoothed;
    return *this;
}

lkGpuAnimation& lkGpuAnimation::append(const TextureSequence& textures) {
    _sequence.insert(_sequence.end(), textures.begin(), textures.end());
    return *this;
}

} // namespace lumenkit
