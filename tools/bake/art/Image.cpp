/*
 * Holds the pixel work: reading and writing PNG files, drawing SVG through librsvg and cairo, and
 * cropping, pasting and blending. Pixels lie row by row without gaps as four bytes in the order
 * red, green, blue, alpha, which is what lets libpng read and write the vector directly. Failures
 * of the libraries come out as exceptions. The pixel access does no bounds check, so callers of
 * the copying methods must keep within both images.
 */
#include "bake/art/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <png.h>

#include "bake/art/Owned.h"

namespace bake {
namespace {

// Takes over the error and frees it on the way out, after the exception has copied the message.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error->message);
}

// Cairo stores colours already multiplied by alpha, so this divides it out again, adding half the
// alpha to round. A channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 must
// leave early, as it would divide by zero.
Pixel unmultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Image Image::load(const std::filesystem::path& png) {
    png_image file{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&file, png.c_str())) {
        Image image(static_cast<int>(file.width), static_cast<int>(file.height));
        // Set after the header is read, to have libpng convert whatever the file holds to the
        // layout of Pixel.
        file.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&file, nullptr, image._pixels.data(), 0, nullptr)) return image;
    }
    throw std::runtime_error("cannot read " + png.string() + ": " + file.message);
}

void Image::save(const std::filesystem::path& png) const {
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(_width),
                   .height = static_cast<png_uint_32>(_height),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&file, png.c_str(), 0, _pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + png.string() + ": " + file.message);
    }
}

Image Image::fromSvg(const std::string& svg, double zoom) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) fail(error);
    RsvgRectangle viewport{};
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height);
    // Rounding up keeps a fractional last row or column: 33 pixels at zoom 1.5 become 50, not 49.
    viewport.width = std::ceil(viewport.width * zoom);
    viewport.height = std::ceil(viewport.height * zoom);

    Image image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    // Declared before the surface because cairo draws straight into this memory and does not own
    // it. It starts as zeros, which is a transparent canvas.
    std::vector<std::uint32_t> argb(image._pixels.size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image._width, image._height, 4 * image._width));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error)) fail(error);
    // Cairo may hold drawing back, so it must be flushed before the buffer is read.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, image._pixels.begin(), unmultiplied);
    return image;
}

// The right and bottom edges are exclusive, hence the x + 2: a lone visible pixel at (5, 3) in a
// 10 by 10 image gives the box x 4, y 2, width 3, height 3. Rows come in rising order, so bottom
// needs no max. If right is still 0, no pixel was visible.
Box Image::visibleBox() const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, _width));
            bottom = std::min(y + 2, _height);
        }
    }
    return right == 0 ? Box{0, 0, 1, 1} : Box{left, top, right - left, bottom - top};
}

Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

void Image::paste(const Image& image, int x, int y, int extrusion) {
    for (int row = -extrusion; row < image._height + extrusion; ++row) {
        for (int column = -extrusion; column < image._width + extrusion; ++column) {
            // Clamping sends positions outside the source to its nearest edge pixel: with an
            // extrusion of 2, columns -2, -1 and 0 all read column 0. The target needs that much
            // room around the place.
            at(x + column, y + row) =
                image.at(std::clamp(column, 0, image._width - 1), std::clamp(row, 0, image._height - 1));
        }
    }
}

void Image::overlay(const Image& image, int x, int y) {
    // The loops cover just the part that falls inside this image; with y at -3 they start at row 3
    // of the other one.
    for (int row = std::max(0, -y); row < std::min(image._height, _height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(image._width, _width - x); ++column) {
            const Pixel over = image.at(column, row);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                std::uint8_t& under = at(x + column, y + row).*channel;
                // The alpha underneath is left alone. A channel of 200 at alpha 128 over 100 gives
                // (25600 + 12700) / 255 = 150.
                under = static_cast<std::uint8_t>((over.*channel * over.alpha + under * (255 - over.alpha)) / 255);
            }
        }
    }
}

void Image::removeColor() {
    for (Pixel& p : _pixels) {
        // A weighted sum that counts green most and blue least, as the eye does; pure red becomes
        // 76. Alpha stays.
        p.red = p.green = p.blue = static_cast<std::uint8_t>(0.299 * p.red + 0.587 * p.green + 0.114 * p.blue);
    }
}

} // namespace bake
