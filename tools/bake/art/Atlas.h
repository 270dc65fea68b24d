#pragma once

#include "bake/art/Frames.h"

namespace bake {

/// Writes `stem`.png, and `stem`.xml to say where each frame lies in it.
void writeAtlas(const std::vector<Frame>& frames, const std::filesystem::path& stem);

} // namespace bake
