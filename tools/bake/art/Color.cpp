/*
 * Converts colours between hex text, hue-saturation-lightness and channels from 0 to 1, and blends
 * them. Channels are not limited while calculating; only text() clamps them, and it rounds them to
 * 8 bits.
 */
#include "bake/art/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {

Color Color::parse(std::string_view text) {
    if (text == "white") return {1, 1, 1};
    if (text == "black") return {};
    const bool isShort = text.size() == 4 || text.size() == 5;
    // Once the digits are checked here, std::stoi below cannot fail.
    if (!text.starts_with('#') || !(isShort || text.size() == 7 || text.size() == 9) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        throw std::runtime_error(fmt::format("expected a colour such as #ff8800, not '{}'", text));
    }
    const auto channel = [&](std::size_t index) {
        const std::size_t digits = isShort ? 1 : 2;
        // Without alpha digits, the colour is opaque.
        if (1 + index * digits >= text.size()) return 1.0;
        // Dividing a single digit by 15 equals doubling it: 8 / 15 is 0x88 / 255.
        return std::stoi(std::string(text.substr(1 + index * digits, digits)), nullptr, 16) / (isShort ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Color Color::fromHsl(double degrees, double saturation, double lightness) {
    const double reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](double offset) {
        // Adding 12 keeps the sum positive for negative hues. Hue 0 at saturation 1 and lightness
        // 0.5 gives hours 0, 8 and 4, hence channels 1, 0 and 0.
        const double hour = std::fmod(offset + 12 + std::fmod(degrees, 360) / 30, 12);
        return lightness - reach * std::clamp(std::min(hour - 3, 9 - hour), -1.0, 1.0);
    };
    return {channel(0), channel(8), channel(4)};
}

Color Color::mixed(const Color& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

std::string Color::text() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    std::string hex = fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
    return byte(alpha) == 255 ? hex : fmt::format("{}{:02x}", hex, byte(alpha));
}

} // namespace bake
