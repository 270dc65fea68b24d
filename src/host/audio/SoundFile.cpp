/*
 * Decodes sound files through libsndfile into 16-bit samples, a stretch at a time. The handle made
 * by the first read keeps its place, so each later call carries on where the last one stopped. One
 * shared check decides which files count as sound, both for measuring the length and for decoding.
 */
#include "host/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <span>

#include <sndfile.hh>

namespace host {
namespace {

constexpr sf_count_t longestSeconds = 20 * 60;

// The error comes first, since a file that did not open has no usable numbers. A rate of 0 also
// fails the last test, so callers may divide by it. At 44100 Hz, 52919999 frames give 44099 and
// pass; one more gives 44100 and is refused.
bool playable(const SndfileHandle& file) {
    return file.error() == 0 && file.channels() <= 2 && file.frames() / longestSeconds < file.samplerate();
}

} // namespace

double soundLengthMs(const std::filesystem::path& file) {
    const SndfileHandle sound(file.c_str());
    return playable(sound) ? 1000.0 * static_cast<double>(sound.frames()) / sound.samplerate() : 0;
}

SoundFile::SoundFile(std::filesystem::path path, double startMs, int repeats)
    : _path(std::move(path)), _startMs(startMs), _repeats(repeats) {}

SoundFile::~SoundFile() = default;

Samples SoundFile::read(int seconds) {
    if (!_file) {
        _file = std::make_unique<SndfileHandle>(_path.c_str());
        // Frames count all channels together: 1500 ms at 44100 Hz is frame 66150.
        if (_startMs > 0) _file->seek(static_cast<sf_count_t>(_startMs * _file->samplerate() / 1000), SEEK_SET);
    }
    if (!playable(*_file)) return {};
    Samples samples{.channels = _file->channels(), .rate = _file->samplerate()};
    // Counts single values, not frames: 2 seconds of stereo at 44100 Hz are 176400. The file's own
    // length caps it, so a large request does not reserve needless memory.
    sf_count_t wanted = std::min(sf_count_t{seconds} * samples.rate, _file->frames()) * samples.channels;
    samples.values.reserve(wanted);

    std::array<float, 4096> block{};
    const auto readBlock = [&] { return _file->read(block.data(), std::min<sf_count_t>(wanted, block.size())); };
    while (wanted > 0) {
        sf_count_t count = readBlock();
        // A repeat starts at the very beginning, not at the start offset. If even that yields
        // nothing, the loop ends.
        if (count == 0 && _repeats > 0) {
            --_repeats;
            _file->seek(0, SEEK_SET);
            count = readBlock();
        }
        if (count == 0) break;
        // Lossy sound can peak above full scale, where the library's own conversion would wrap around and click.
        for (const float value : std::span(block).first(count)) {
            samples.values.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * 32767));
        }
        wanted -= count;
    }
    return samples;
}

} // namespace host
