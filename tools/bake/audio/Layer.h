#pragma once

#include <vector>

#include "bake/audio/Recording.h"

namespace bake::audio {

/// Frequencies passed through at an even pace, gliding by equal musical steps. Empty when not in use.
struct Sweep {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }
    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// One ingredient of an effect: a source, through filters, under an envelope, perhaps struck several times.
struct Layer {
    enum class Source { sine, triangle, saw, bell, noise, note };

    Source source = Source::sine;
    int program = 1;
    Sweep pitch{{440}};
    /// In semitones.
    Wobble vibrato;
    /// A share of the amplitude.
    Wobble tremolo;

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    double q = 1;
    /// The resonances of a mouth, which make a buzz into a voice.
    std::vector<Sweep> formants;

    double start = 0;
    double seconds = 0.1;
    double attack = 0.004;
    /// The time in which it falls to a third; 0 holds the level.
    double decay = 0;
    double release = 0.02;
    double gain = 1;

    /// The semitones by which each strike is shifted.
    std::vector<double> strikes{0};
    double every = 0.1;
    /// Each strike's gain against the one before.
    double fade = 1;
    /// How far strikes stray in time, pitch and strength, 0 to 1.
    double scatter = 0;

    /// `transpose` shifts pitches and filters alike; `seed` picks the noise and the scatter.
    void addTo(Recording& mix, double transpose, unsigned seed) const;
};

} // namespace bake::audio
