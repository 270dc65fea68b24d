/*
 * Reads PNG and JPEG pictures into bitmaps of premultiplied 0xAARRGGBB pixels, and writes such
 * bitmaps as PNG. `withReader` picks a reader by the first bytes, and the reader's constructor
 * parses just the header, so the size can be checked before `decodePicture` makes the bitmap and
 * has it filled. Failures of either library surface as `PictureError`: libpng's through return
 * values, libjpeg's through long jumps that `JpegState` catches.
 */
#include "host/runtime/PictureCodec.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

namespace host {
namespace {

static_assert(std::endian::native == std::endian::little, "0xAARRGGBB pixels are handed to the codecs as BGRA bytes");

// Each product stays below 65536 even with the rounding half added, so red and blue cannot run
// into each other. For 0x80FF0000, red gives 255 * 128 + 128 = 32768, then (32768 + 128) / 256 =
// 128, and the pixel becomes 0x80800000. A pixel with alpha 0 becomes 0.
void premultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) continue;
        // Red and blue are multiplied together; (x + x / 256) / 256 is an exact division by 255 in this range.
        const std::uint32_t redBlue = (pixel & 0xFF00FF) * alpha + 0x800080;
        const std::uint32_t green = (pixel & 0xFF00) * alpha + 0x8000;
        pixel = alpha << 24 | (((redBlue + (redBlue >> 8 & 0xFF00FF)) >> 8) & 0xFF00FF) |
                (((green + (green >> 8 & 0xFF00)) >> 8) & 0xFF00);
    }
}

void unpremultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        // Alpha 0 leaves no colour to recover and would divide by zero.
        if (alpha == 255 || alpha == 0) continue;
        const auto channel = [&](int shift) {
            // Half of alpha is added to round to nearest. Red 128 at alpha 128 gives (32640 + 64)
            // / 128 = 255; the cap matters for a channel greater than its alpha, which would spill
            // into the next one.
            return std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

/// Owns libpng's state for one reading or writing.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    // libpng's simplified calls return 0 on failure and leave the reason in `message`.
    void require(int succeeded) const {
        if (succeeded == 0) throw PictureError(fmt::format("bad PNG: {}", message));
    }
};

class PngReader {
public:
    explicit PngReader(std::string_view bytes) {
        _image.require(png_image_begin_read_from_memory(&_image, bytes.data(), bytes.size()));
    }

    PictureSize size() const { return {static_cast<int>(_image.width), static_cast<int>(_image.height)}; }

    void read(Bitmap& bitmap) {
        // Must be read before the next line replaces the file's own format. Opaque pictures come
        // out with alpha 255 and can skip the premultiplying.
        const bool translucent = (_image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        _image.format = PNG_FORMAT_BGRA;
        // Makes libpng take 16-bit pictures that do not state their gamma as sRGB instead of
        // linear.
        _image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        // A row stride of 0 means rows without gaps, so the bitmap must have exactly the size that
        // `size` gave.
        _image.require(png_image_finish_read(&_image, nullptr, bitmap.pixels().data(), 0, nullptr));
        if (translucent) premultiply(bitmap);
    }

private:
    PngImage _image;
};

/// Owns libjpeg's state, and turns its long jumps into exceptions.
class JpegState {
public:
    JpegState() {
        info.err = jpeg_std_error(&_errors);
        info.client_data = this;
        // libjpeg's own handler would end the whole process.
        _errors.error_exit = fail;
        // A warning means missing or corrupt data, which libjpeg would paint grey.
        _errors.emit_message = [](j_common_ptr common, int level) {
            if (level < 0) fail(common);
        };
        _progress.progress_monitor = [](j_common_ptr common) {
            if (static_cast<JpegState*>(common->client_data)->info.input_scan_number > maxScans) fail(common);
        };
        // Creating the decompressor clears the struct except for `err` and `client_data`. Those
        // two are therefore set before it, and `progress` after it.
        attempt([this] { jpeg_create_decompress(&info); });
        info.progress = &_progress;
    }
    JpegState(const JpegState&) = delete;
    JpegState& operator=(const JpegState&) = delete;
    ~JpegState() { jpeg_destroy_decompress(&info); }

    /// `step` is left by a long jump on failure, so it must hold nothing with a destructor.
    template <class Step>
    void attempt(Step step) {
        // `fail` jumps back to here, which is possible only while this call is running. Any
        // libjpeg call that can fail must therefore be made inside `attempt`.
        if (setjmp(_failure) == 0) return step();
        char message[JMSG_LENGTH_MAX] = "too many scans";
        // The scan limit is this class's own check, so libjpeg has no message for it and the text
        // above stands.
        if (info.input_scan_number <= maxScans) _errors.format_message(reinterpret_cast<j_common_ptr>(&info), message);
        throw PictureError(fmt::format("bad JPEG: {}", message));
    }

    jpeg_decompress_struct info{};

private:
    /// A small progressive file can ask for thousands of passes over the whole picture.
    static constexpr int maxScans = 100;

    static void fail(j_common_ptr common) { std::longjmp(static_cast<JpegState*>(common->client_data)->_failure, 1); }

    jpeg_error_mgr _errors{};
    jpeg_progress_mgr _progress{};
    std::jmp_buf _failure{};
};

class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) {
        _jpeg.attempt([&] {
            // libjpeg keeps a pointer to the bytes, so they must outlive the reader.
            jpeg_mem_src(&_jpeg.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&_jpeg.info, TRUE);
        });
    }

    PictureSize size() const {
        return {static_cast<int>(_jpeg.info.image_width), static_cast<int>(_jpeg.info.image_height)};
    }

    void read(Bitmap& bitmap) {
        _jpeg.attempt([&] {
            // Has to be set after the header is read, which chooses a default, and before
            // decompression starts. The alpha bytes come out as 255, so nothing needs
            // premultiplying.
            _jpeg.info.out_color_space = JCS_EXT_BGRA;
            jpeg_start_decompress(&_jpeg.info);
            for (int y = 0; y < bitmap.height(); ++y) {
                auto* row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
                jpeg_read_scanlines(&_jpeg.info, &row, 1);
            }
        });
    }

private:
    JpegState _jpeg;
};

/// Opens the picture with the reader of its format, checks its size and hands the reader to `use`.
template <class Use>
auto withReader(std::string_view bytes, int maxSide, Use use) {
    const auto checked = [&](auto&& reader) {
        const auto [width, height] = reader.size();
        if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
            throw PictureError(fmt::format("its size, {}x{}, is outside the limit of {}", width, height, maxSide));
        }
        // The reader is a temporary that dies after this call, so `use` must return a value that
        // does not refer to it.
        return use(reader);
    };
    if (bytes.starts_with("\x89PNG")) return checked(PngReader(bytes));
    if (bytes.starts_with("\xFF\xD8")) return checked(JpegReader(bytes));
    throw PictureError("neither a PNG nor a JPEG picture");
}

} // namespace

PictureSize probePicture(std::string_view bytes, int maxSide) {
    // The limit applies here too: a picture that is too big throws instead of giving its size.
    return withReader(bytes, maxSide, [](auto& reader) { return reader.size(); });
}

Bitmap decodePicture(std::string_view bytes, int maxSide) {
    return withReader(bytes, maxSide, [](auto& reader) {
        // At the default limit this takes at most 4096 * 4096 * 4 bytes, or 64 MiB.
        Bitmap bitmap(reader.size().width, reader.size().height);
        reader.read(bitmap);
        return bitmap;
    });
}

std::string encodePng(const Bitmap& bitmap) {
    // PNG stores colours that are not premultiplied, so the conversion is done on a copy.
    Bitmap straight = bitmap;
    unpremultiply(straight);

    PngImage image;
    image.width = bitmap.width();
    image.height = bitmap.height();
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded size, so a single write is enough. The write then sets `size`
    // to the length used, and the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    image.require(png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.pixels().data(), 0, nullptr));
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

} // namespace host
