#pragma once

#include <optional>

#include "bake/art/Image.h"

namespace bake {

struct Page {
    Image image;
    /// Where each of the images lies, in the order they were given.
    std::vector<Box> places;
};

struct PackingRules {
    int extrusion = 2;
    /// For textures that get mip-maps.
    bool powerOfTwo = false;
};

/// Packs images into one texture, equal ones sharing a place. Gives nothing when they do not fit the largest texture.
std::optional<Page> pack(const std::vector<Image>& images, const PackingRules& rules);

} // namespace bake
