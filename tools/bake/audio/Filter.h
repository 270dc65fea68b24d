#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/audio/Recording.h"

namespace bake::audio {

/// Rises from 0 to 1 without a corner, and stays there: the shape of every fade.
inline double smoothStep(double progress) {
    double k = std::clamp(progress, 0.0, 1.0);
    return k * k * (3 - 2 * k);
}

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    static constexpr double flat = std::numbers::sqrt2 / 2;

    Output feed(double input, double frequency, double q = flat) {
        double g = std::tan(std::numbers::pi * std::min(frequency / sampleRate, 0.49));
        double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
        double low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band / q, input - band / q - low};
    }

private:
    double _band = 0;
    double _low = 0;
};

} // namespace bake::audio
