#pragma once

#include <string_view>

namespace lumenkit {

// The classic layers that the console plug-in makes, above everything else. Only the first takes input.
inline constexpr std::string_view debugLayer = "DEBUG_LAYER";
inline constexpr std::string_view debugBackLayer = "DEBUG_LAYER_BACK";

} // namespace lumenkit
