#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bake::audio {

inline constexpr int sampleRate = 44100;

inline size_t framesIn(double seconds) { return static_cast<size_t>(seconds * sampleRate); }

/// Stereo sound, full scale at 1.
struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    explicit Recording(size_t frames) : left(frames), right(frames) {}

    size_t frames() const { return left.size(); }
    double peak() const;
    /// The RMS level of the loudest stretch of that many seconds.
    double level(double window) const;

    void amplify(double gain);
    /// Whatever runs past the end is dropped.
    void mix(const Recording& other, size_t offset, double gain);
    /// The bytes of an Ogg Vorbis file.
    std::string toOgg() const;
};

} // namespace bake::audio
