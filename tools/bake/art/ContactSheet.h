#pragma once

#include <span>

#include "bake/art/Frames.h"

namespace bake {

constexpr int sheetWidth = 1600;
constexpr auto sheetColor = "#546975";

Image plainSheet(int width, int height, const std::string& color);
/// The frames in rows, each under its name and on a faint plate that shows its canvas.
Image contactSheet(std::span<const Frame> frames, const std::string& color = sheetColor);

} // namespace bake
