#pragma once

#include "bake/Cache.h"
#include "bake/art/ArtSource.h"
#include "bake/art/Image.h"

namespace bake {

constexpr int largestTexture = 2048;

struct Frame {
    const Drawing* picture = nullptr;
    int index = 0;
    std::string name;
    Image image;
};

/// Draws every frame of the pictures, in order. With a cache, a frame whose SVG has not changed is not drawn again.
std::vector<Frame> drawFrames(const std::vector<Drawing>& pictures, const Cache* cache, double zoom = 1);

} // namespace bake
