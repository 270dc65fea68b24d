#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "host/runtime/Bitmap.h"
#include "host/runtime/Geometry.h"

namespace support {

inline constexpr std::uint32_t black = 0xFF000000, white = 0xFFFFFFFF, red = 0xFFFF0000, green = 0xFF00FF00,
                               blue = 0xFF0000FF;

/// Drivers round differently.
inline bool isAbout(std::uint32_t pixel, std::uint32_t rgb) {
    const auto near = [&](int shift) { return std::abs(int(pixel >> shift & 0xFF) - int(rgb >> shift & 0xFF)) <= 2; };
    return near(16) && near(8) && near(0);
}

MATCHER_P(IsAboutColor, rgb, fmt::format("is about {:06X}", rgb)) {
    *result_listener << fmt::format("{:08X}", arg);
    return isAbout(arg, rgb);
}

/// One pixel for each letter: Red, Green, Blue, White, blacK; anything else is transparent.
inline host::Bitmap picture(std::initializer_list<std::string_view> rows) {
    host::Bitmap bitmap(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
    auto pixel = bitmap.pixels().begin();
    for (const std::string_view row : rows) {
        for (const char c : row) {
            *pixel++ = c == 'R' ? red : c == 'G' ? green : c == 'B' ? blue : c == 'W' ? white : c == 'K' ? black : 0;
        }
    }
    return bitmap;
}

/// The top left of a screen in the letters of `picture`, rows parted by "/"; black is "." and any other colour "?".
inline std::string spelled(const host::Bitmap& screen, int width, int height) {
    std::string letters;
    for (int y = 0; y < height; ++y) {
        if (y > 0) letters += '/';
        for (int x = 0; x < width; ++x) {
            const auto is = [&](std::uint32_t color) { return isAbout(screen.at(x, y), color); };
            letters += is(red) ? 'R' : is(green) ? 'G' : is(blue) ? 'B' : is(white) ? 'W' : is(black) ? '.' : '?';
        }
    }
    return letters;
}

/// The rectangle around all that is not black.
inline host::Rect paintedArea(const host::Bitmap& screen) {
    host::Rect area;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.at(x, y) != black) area = area.united({1.0 * x, 1.0 * y, 1, 1});
        }
    }
    return area;
}

/// Size 4, lines of 4. "a" is a red block and "b" a green one, 2 by 2 with an advance of 3; "ab" is kerned by -1.
inline host::Bitmap blockFontPicture() { return picture({"RRRRGGGG", "RRRRGGGG", "RRRRGGGG", "RRRRGGGG"}); }
inline constexpr std::string_view blockFont = R"(<font><info face="Blocks" size="4"/><common lineHeight="4"/><chars>
    <char id="97" x="1" y="1" width="2" height="2" xoffset="0" yoffset="1" xadvance="3"/>
    <char id="98" x="5" y="1" width="2" height="2" xoffset="0" yoffset="1" xadvance="3"/>
    <char id="233" x="5" y="1" width="2" height="2" xoffset="0" yoffset="0" xadvance="3"/>
    <char id="32" x="0" y="0" width="0" height="0" xadvance="2"/>
    </chars><kernings><kerning first="97" second="98" amount="-1"/></kernings></font>)";

} // namespace support
