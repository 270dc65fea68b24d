/*
 * Reworks a finished layer in place, pixel by pixel. Pixels hold opacity in the top byte and
 * colours already multiplied by it, so the arithmetic must keep a colour channel from exceeding
 * its pixel's opacity.
 */
#include "host/display/Effects.h"

#include <numbers>

#include "host/display/Canvas.h"

namespace host {

namespace {

std::uint32_t byteAt(std::uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

std::uint32_t premultiplied(std::uint32_t color, std::uint32_t alpha) {
    std::uint32_t pixel = alpha << 24;
    for (const int shift : {16, 8, 0}) pixel |= (byteAt(color, shift) * alpha + 127) / 255 << shift;
    return pixel;
}

/// The mean opacity, from 0 to 255, of the square of pixels with that corner.
double meanAlpha(const Bitmap& bitmap, int left, int top, int side) {
    double sum = 0;
    for (int y = std::max(top, 0); y < std::min(top + side, bitmap.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + side, bitmap.width()); ++x) sum += bitmap.at(x, y) >> 24;
    // Pixels beyond the bitmap count as transparent, since the sum is divided by the whole square.
    // With side 4 and 8 opaque pixels the mean is 2040 / 16 = 127.5.
    return sum / (side * side);
}

} // namespace

void applyTint(Bitmap& bitmap, const Tint& tint) {
    // The weight runs from 0 to 256, so both ends are exact: 0 keeps the pixel and 256 gives the
    // full tint. At 128, channels of 200 and 100 mix to 150.
    const auto weight = static_cast<std::uint32_t>(std::lround(std::clamp(tint.amount, 0.0, 1.0) * 256));
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const std::uint32_t tinted = premultiplied(tint.color, pixel >> 24);
        std::uint32_t mixed = pixel & 0xFF000000;
        for (const int shift : {16, 8, 0})
            mixed |= (byteAt(tinted, shift) * weight + byteAt(pixel, shift) * (256 - weight)) / 256 << shift;
        pixel = mixed;
    }
}

// With the default distance and blur this is 4 + 2 + 1 = 7.
double shadowReach(const DropShadow& shadow) { return std::abs(shadow.distance) + shadow.blur / 2 + 1; }

void addShadow(Bitmap& bitmap, const DropShadow& shadow) {
    const double angle = shadow.angleDegrees * std::numbers::pi / 180;
    // A blur below 1 still needs a square of one pixel, or the mean would divide by zero.
    const int side = std::max(1, static_cast<int>(shadow.blur));
    // Half the side centres the square. At 45 degrees, distance 4 and blur 4, dx is 3 + 2 = 5, so
    // column 10 averages columns 5 to 8.
    const int dx = static_cast<int>(std::lround(std::cos(angle) * shadow.distance)) + side / 2;
    const int dy = static_cast<int>(std::lround(std::sin(angle) * shadow.distance)) + side / 2;

    Bitmap result(bitmap.width(), bitmap.height());
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const double density = std::min(255.0, meanAlpha(bitmap, x - dx, y - dy, side) * shadow.strength);
            result.at(x, y) = premultiplied(shadow.color, static_cast<std::uint32_t>(density * shadow.alpha));
        }
    }
    paintBitmap(Canvas(result), bitmap, 1, false);
    bitmap = std::move(result);
}

void turnIntoShade(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const std::uint32_t brightness =
            (byteAt(pixel, 16) * 77 + byteAt(pixel, 8) * 150 + byteAt(pixel, 0) * 29) / 256;
        // The weights add up to 256, so opaque white becomes fully transparent, and opaque grey
        // 128 becomes black of opacity 127. The minimum keeps the subtraction from wrapping below
        // zero.
        pixel = (byteAt(pixel, 24) - std::min(brightness, byteAt(pixel, 24))) << 24;
    }
}

} // namespace host
