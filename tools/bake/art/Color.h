#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Channels run from 0 to 1.
struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;

    /// Reads #rgb, #rgba, #rrggbb, #rrggbbaa, "white" and "black".
    static Color parse(std::string_view text);
    static Color fromHsl(double degrees, double saturation, double lightness);

    Color mixed(const Color& other, double share) const;
    std::string text() const;
};

} // namespace bake
