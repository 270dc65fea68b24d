/*
 * Pictures are encoded in memory, then decoded and compared, with PNG bytes coming from the
 * project's own encoder and JPEG bytes from a small libjpeg helper. Both kinds of file go through
 * the same probe and decode calls, first whole, then cut short, then with single bytes changed.
 * PictureError is the one exception a damaged file may raise.
 */
#include <cstdio>

#include <jpeglib.h>

#include "host/runtime/PictureCodec.h"
#include "host/runtime/Random.h"
#include "support/Pictures.h"

namespace host {
namespace {

using namespace support;

std::string encodeJpeg(Bitmap bitmap) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct info{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&info);
    std::string bytes(1 << 16, '\0');
    auto* start = reinterpret_cast<unsigned char*>(bytes.data());
    unsigned long size = bytes.size();
    jpeg_mem_dest(&info, &start, &size);
    info.image_width = bitmap.width();
    info.image_height = bitmap.height();
    info.input_components = 4;
    // The helper hands the bitmap's own rows to libjpeg without converting them, so the colour
    // space must name their byte order: 0xAARRGGBB lies in memory as B, G, R, A on a little-endian
    // machine. It has to be set before jpeg_set_defaults, which derives its choices from it.
    info.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer starts at 65536 bytes; jpeg_finish_compress stores the length really used in
    // size, and the rest is cut off.
    return bytes.substr(0, size);
}

TEST(PictureCodec, PngKeepsEveryPremultipliedPixel) {
    Bitmap original(256, 256);
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (std::uint32_t value = 0; value <= alpha; ++value) {
            // No channel exceeds alpha, as premultiplied colour requires: alpha 200 with value 50
            // gives red 50, green 150 and blue 25.
            original.at(int(value), int(alpha)) = alpha << 24 | value << 16 | (alpha - value) << 8 | value / 2;
        }
    }
    EXPECT_TRUE(std::ranges::equal(decodePicture(encodePng(original)).pixels(), original.pixels()));
}

TEST(PictureCodec, BothFormatsAreProbedLimitedAndSafeOnDamagedBytes) {
    const Bitmap original(40, 30, 0xFFC08040);
    for (const std::string& file : {encodePng(original), encodeJpeg(original)}) {
        EXPECT_EQ(probePicture(file), (PictureSize{40, 30}));
        EXPECT_THAT(decodePicture(file).at(39, 29), IsAboutColor(0xC08040));
        EXPECT_EQ(decodePicture(file).at(0, 0) >> 24, 255U);
        EXPECT_THROW(decodePicture(file, 39), PictureError);
        // Cuts within the last 16 bytes are left out, so nothing is claimed about a file that
        // lacks only its very end.
        for (std::size_t kept = 0; kept < file.size() - 16; ++kept) {
            EXPECT_THROW(decodePicture(file.substr(0, kept)), PictureError) << kept;
        }

        Random random(1);
        for (int round = 0; round < 1000; ++round) {
            std::string damaged = file;
            // One changed byte may still leave a readable picture, so both a result within the
            // limit and a PictureError pass; another exception type fails the test.
            damaged[random.below(int(file.size()))] = static_cast<char>(random.below(256));
            try {
                EXPECT_LE(decodePicture(damaged, 64).width(), 64);
            } catch (const PictureError&) {
            }
        }
    }
}

} // namespace
} // namespace host
