#pragma once

#include <string>

namespace game {

inline constexpr int tileColorCount = 6;

/// The word for a tile code in the names of pictures: "red", "purple" ...
std::string colorWord(int tileType);

} // namespace game
