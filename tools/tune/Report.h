#pragma once

#include <span>
#include <string>

#include "tune/Measure.h"

namespace tune {

/// In Markdown, a row for each level.
std::string table(std::span<const LevelFigures> levels, const Plan& plan);
/// Both players' win rates from level to level, in SVG.
std::string plot(std::span<const LevelFigures> levels);

} // namespace tune
