#pragma once

#include "bake/audio/Layer.h"
#include "bake/audio/Mastering.h"
#include "bake/audio/Statement.h"

namespace bake::audio {

/// A sound effect, as layers of synthesis.
struct Recipe {
    std::string key;
    int line = 0;
    double seconds = 0.5;
    double transpose = 0;
    Mastering mastering;
    std::vector<Layer> layers;

    static std::vector<Recipe> readAll(std::string_view text, const std::filesystem::path& file);

    Recording render() const;
};

} // namespace bake::audio
