#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Box&) const = default;
};

/// The colour is not multiplied by the alpha, as in a PNG file.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}
    static Image load(const std::filesystem::path& png);
    static Image fromSvg(const std::string& svg, double zoom = 1);

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[y * _width + x]; }
    bool operator==(const Image&) const = default;

    /// What is not transparent, with a pixel to spare all round for smoothing to fade into. Never empty.
    Box visibleBox() const;
    Image cropped(const Box& box) const;
    /// Copies another image in, repeating its edge pixels `extrusion` times outward.
    void paste(const Image& image, int x, int y, int extrusion = 0);
    /// Lays another image over this one, which must be opaque there.
    void overlay(const Image& image, int x, int y);
    void removeColor();
    void save(const std::filesystem::path& png) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace bake
