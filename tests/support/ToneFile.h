#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace support {

/// The bytes of a stereo WAV file: silence, then a 441 Hz tone at half of full scale.
inline std::string toneFile(double toneSeconds, double silenceSeconds = 0) {
    constexpr int rate = 44100;
    const int silent = static_cast<int>(silenceSeconds * rate);
    const int frames = silent + static_cast<int>(toneSeconds * rate);
    std::string bytes;
    const auto put = [&](int number, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
    };
    bytes += "RIFF";
    put(36 + frames * 4, 4);
    bytes += "WAVEfmt ";
    for (const int field : {16, 0x0002'0001, rate, rate * 4, 0x0010'0004}) put(field, 4); // 16-bit PCM, two channels
    bytes += "data";
    put(frames * 4, 4);
    for (int frame = 0; frame < frames; ++frame) {
        const int sample = frame < silent ? 0 : static_cast<int>(16384 * std::sin(frame * M_PI / 50));
        put(sample, 2);
        put(sample, 2);
    }
    return bytes;
}

} // namespace support
