#include "host/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <span>

#include <sndfile.hh>

namespace host {
namespace {

constexpr sf_count_t longestSeconds = 20 * 60;

bool playable(const SndfileHandle& file) {
    return file.error() == 0 && file.channels() <= 2 && file.frames() / longestSeconds < file.samplerate();
}

} // namespace

double soundLengthMs(const std::filesystem::path& file) {
    const SndfileHandle sound(file.c_str());
    return playable(sound) ? 1000.0 * static_cast<double>(sound.frames()) / sound.samplerate() : 0;
}

Samples decodeSound(const std::filesystem::path& file) {
    SndfileHandle sound(file.c_str());
    if (!playable(sound)) return {};
    Samples samples{.channels = sound.channels(), .rate = sound.samplerate()};
    samples.values.reserve(sound.frames() * sound.channels());

    // Lossy sound can peak above full scale, where the library's own conversion would wrap around and click.
    std::array<float, 4096> block{};
    while (const sf_count_t count = sound.read(block.data(), block.size())) {
        for (const float value : std::span(block).first(count)) {
            samples.values.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * 32767));
        }
    }
    return samples;
}

} // namespace host
