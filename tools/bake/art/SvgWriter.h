#pragma once

#include <string>

#include "bake/art/ArtSource.h"

namespace bake {

struct Canvas {
    double width = 0;
    double height = 0;
    std::string viewBox;
    /// The axes along which the drawing repeats: "", "x", "y" or "xy".
    std::string wrap;
};

/// The plain SVG document that a drawing comes to with the given variables.
std::string writeSvg(const Drawing& drawing, const Scope& scope, const Canvas& canvas);

} // namespace bake
