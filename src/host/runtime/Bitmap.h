/*
 * Holds a picture as one block of pixels with its width and height.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

/// Pixels in memory, row by row from the top, each 0xAARRGGBB with premultiplied alpha.
class Bitmap {
public:
    Bitmap() = default;
    // The cast comes before the multiplication, so the product is not computed in int. The default
    // fill is fully transparent.
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }

    std::span<std::uint32_t> pixels() { return _pixels; }
    std::span<const std::uint32_t> pixels() const { return _pixels; }
    // In a bitmap 10 wide, (3, 2) is index 23. Nothing checks the range: an x of 10 would reach
    // into the next row.
    std::uint32_t& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::uint32_t at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

} // namespace host
