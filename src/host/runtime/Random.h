#pragma once

#include <cstdint>

namespace host {

/// A uniform generator (SplitMix64) that gives the same numbers for a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t bits() {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// In [0, 1).
    double next() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
    /// In [0, count).
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t _state;
};

} // namespace host
