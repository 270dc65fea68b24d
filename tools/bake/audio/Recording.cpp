/*
 * Measures, scales, mixes and encodes stereo sound held as two float vectors. The frame count is
 * that of the left channel and the loops use it for the right one too, so both must stay equally
 * long. Encoding runs through libsndfile's virtual files into a string in memory.
 */
#include "bake/audio/Recording.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <sndfile.h>

#include "bake/art/Owned.h"

namespace bake::audio {
namespace {

std::string& bytesOf(void* target) { return *static_cast<std::string*>(target); }

sf_count_t sizeOf(void* target) { return std::ssize(bytesOf(target)); }

/// An Ogg stream is written front to back, so appending is all that the encoder needs.
SF_VIRTUAL_IO appendingToString() {
    // There is no read callback, as the stream is opened for writing only. A seek moves nothing
    // and reports the end.
    return {.get_filelen = sizeOf,
            .seek = [](sf_count_t, int, void* target) { return sizeOf(target); },
            .write =
                [](const void* data, sf_count_t count, void* target) {
                    bytesOf(target).append(static_cast<const char*>(data), count);
                    return count;
                },
            .tell = sizeOf};
}

} // namespace

double Recording::peak() const {
    float highest = 0;
    for (size_t i = 0; i < frames(); ++i) highest = std::max({highest, std::abs(left[i]), std::abs(right[i])});
    return highest;
}

// Keeps a running sum: each frame adds its power and drops that of the frame one window back, so
// the cost does not grow with the window. The window must hold at least one frame. A recording
// shorter than the window is still divided by all of it: full scale over half a window gives 0.71,
// not 1.
double Recording::level(double window) const {
    auto power = [this](size_t i) { return (left[i] * left[i] + right[i] * right[i]) / 2.0; };
    size_t span = framesIn(window);
    double sum = 0;
    double highest = 0;
    for (size_t i = 0; i < frames(); ++i) {
        sum += power(i) - (i >= span ? power(i - span) : 0);
        highest = std::max(highest, sum);
    }
    return std::sqrt(highest / static_cast<double>(span));
}

void Recording::amplify(double gain) {
    for (auto* channel : {&left, &right})
        for (float& sample : *channel) sample *= static_cast<float>(gain);
}

void Recording::mix(const Recording& other, size_t offset, double gain) {
    for (size_t i = 0; i < other.frames() && offset + i < frames(); ++i) {
        left[offset + i] += static_cast<float>(other.left[i] * gain);
        right[offset + i] += static_cast<float>(other.right[i] * gain);
    }
}

std::string Recording::toOgg() const {
    // Declared ahead of the file, so that it still exists when an exception closes the file and
    // the encoder writes to it.
    std::string bytes;
    SF_VIRTUAL_IO output = appendingToString();
    SF_INFO info{.samplerate = sampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    Owned<SNDFILE, sf_close> file(sf_open_virtual(&output, SFM_WRITE, &info, &bytes));
    if (!file) throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(nullptr));
    // Has to be set before the first samples are written.
    double quality = 0.5;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder keeps each block on the stack.
    constexpr size_t blockFrames = 4096;
    for (size_t start = 0; start < frames(); start += blockFrames) {
        std::vector<float> block;
        // Interleaves left and right. The library counts single samples here, so a full block is
        // 8192 of them.
        for (size_t i = start; i < std::min(start + blockFrames, frames()); ++i)
            block.insert(block.end(), {left[i], right[i]});
        if (sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block))
            throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(file.get()));
    }
    // Closing writes out the end of the stream, so it must happen before the bytes are returned.
    file.reset();
    return bytes;
}

} // namespace bake::audio
