#pragma once

#include "bake/audio/Recording.h"

namespace bake::audio {

/// The last step for every sound: it gives them all one room and a known loudness, and takes the clicks off the ends.
struct Mastering {
    /// The share of reverberation, 0 to 1.
    double reverb = 0;
    /// The level in dB of the loudest `window` seconds. A sound that would clip there stays quieter.
    double loudness = -20;
    double window = 0.1;
    double fadeOut = 0.05;

    void apply(Recording& recording) const;
};

} // namespace bake::audio
