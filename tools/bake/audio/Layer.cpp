/*
 * Renders one layer of a sound effect and mixes it into a recording. For each strike, addTo makes
 * a Strike, which takes its samples from an oscillator or the sampler, filters them, shapes them
 * with the envelope and scales the peak to 1. The strikes share one random generator, so a seed
 * gives the same sound again, and the order of the draws is part of the result.
 */
#include "bake/audio/Layer.h"

#include <random>

#include "bake/audio/Filter.h"
#include "bake/audio/Sampler.h"

namespace bake::audio {
namespace {

double sine(double turns) { return std::sin(2 * std::numbers::pi * turns); }

/// From -1 to 1. The standard distributions differ between libraries; this does not.
double spread(std::mt19937& random) { return static_cast<double>(random()) / (std::mt19937::max() / 2.0) - 1; }

/// A sawtooth with its jump rounded off over one sample, which keeps it from aliasing.
double saw(double phase, double step) {
    // `phase` runs from 0 to 1 and `step` is its advance per sample. At the jump both corrections
    // bring the value to 0, so the two ends meet.
    double value = 2 * phase - 1;
    if (phase < step) return value + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return value - std::pow(1 - (1 - phase) / step, 2);
    return value;
}

/// A struck metal bar, whose clashing overtones die sooner than its pitch.
double bell(double turns, double step, double time) {
    double value = sine(turns);
    // An overtone is left out once it comes near half the sample rate, where it would alias.
    for (double overtone : {2.76, 5.4})
        if (step * overtone < 0.4) value += sine(turns * overtone) * std::exp(-time * 6 * overtone) / overtone;
    return value;
}

/// One strike of a layer.
class Strike {
public:
    Strike(const Layer& layer, double semitones, std::mt19937& random)
        : _layer(layer), _ratio(std::exp2(semitones / 12)), _random(random), _mouth(layer.formants.size()) {}

    /// Peaks at 1, so that a layer's gain means the same whatever its source and filters.
    Recording render() {
        Recording sound(framesIn(_layer.seconds));
        if (_layer.source == Layer::Source::note) sound = perform({_layer.program}, {sampledNote()}, sound.frames());
        for (size_t i = 0; i < sound.frames(); ++i) {
            double time = static_cast<double>(i) / sampleRate;
            // A sampled note is folded to one channel, so both sides carry the same signal
            // whatever the source.
            double raw = _layer.source == Layer::Source::note ? sound.left[i] + sound.right[i] : oscillate(time);
            // The filters remember earlier samples, so filter() must run once per sample and in
            // order.
            sound.left[i] = sound.right[i] = static_cast<float>(filter(raw, time) * envelope(time));
        }
        // A silent strike has no peak to divide by and stays silent.
        if (double peak = sound.peak(); peak > 0) sound.amplify(1 / peak);
        return sound;
    }

private:
    double frequency(const Sweep& sweep, double time) const { return sweep.at(time / _layer.seconds) * _ratio; }

    Note sampledNote() const {
        // The sampler takes whole keys, so the starting pitch is rounded to the nearest semitone;
        // later points of the sweep and the vibrato play no part.
        double key = 69 + 12 * std::log2(frequency(_layer.pitch, 0) / 440);
        return {.seconds = _layer.seconds, .key = static_cast<int>(std::lround(key))};
    }

    double oscillate(double time) {
        double bend = std::exp2(_layer.vibrato.depth * sine(_layer.vibrato.rate * time) / 12);
        double step = frequency(_layer.pitch, time) * bend / sampleRate;
        // Adding up steps keeps the phase continuous while the pitch moves; frequency times time
        // would jump.
        _turns += step;
        switch (_layer.source) {
            case Layer::Source::triangle: return sine(_turns) - sine(3 * _turns) / 9 + sine(5 * _turns) / 25;
            case Layer::Source::saw: return saw(_turns - std::floor(_turns), step);
            case Layer::Source::bell: return bell(_turns, step, time);
            case Layer::Source::noise: return spread(_random);
            default: return sine(_turns);
        }
    }

    // Runs formants, band-pass, high-pass and low-pass in that order, skipping those not in use.
    double filter(double value, double time) {
        if (!_mouth.empty()) {
            // Neighbouring resonances are added in opposite phase, or they would cancel between their peaks.
            double voiced = 0;
            for (size_t i = 0; i < _mouth.size(); ++i)
                voiced += _mouth[i].feed(value, frequency(_layer.formants[i], time), 5).band * std::pow(-0.7, i);
            value = voiced;
        }
        if (_layer.bandpass) value = _band.feed(value, frequency(_layer.bandpass, time), _layer.q).band;
        if (_layer.highpass) value = _high.feed(value, frequency(_layer.highpass, time)).high;
        if (_layer.lowpass) value = _low.feed(value, frequency(_layer.lowpass, time)).low;
        return value;
    }

    double envelope(double time) const {
        double value = smoothStep(time / _layer.attack) * smoothStep((_layer.seconds - time) / _layer.release);
        // Decay counts from the end of the attack, so the level holds until then.
        if (_layer.decay > 0) value *= std::exp(-std::max(time - _layer.attack, 0.0) / _layer.decay);
        // Tremolo only takes away: a depth of 0.5 swings between full level and half.
        return value * (1 - _layer.tremolo.depth * (1 + sine(_layer.tremolo.rate * time)) / 2);
    }

    const Layer& _layer;
    double _ratio;
    std::mt19937& _random;
    double _turns = 0;
    // One filter for each job, as each keeps its own state; a new strike starts them at rest.
    Filter _low, _high, _band;
    std::vector<Filter> _mouth;
};

} // namespace

// Needs at least one point. From 100 to 400, halfway gives 100 * 4^0.5 = 200, an equal musical
// distance from both.
double Sweep::at(double progress) const {
    double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    auto index = static_cast<size_t>(position);
    // At the very end there is no next point to glide to.
    if (index + 1 == points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], position - std::floor(position));
}

void Layer::addTo(Recording& mix, double transpose, unsigned seed) const {
    std::mt19937 random(seed);
    double time = start;
    double strength = gain;
    for (double shift : strikes) {
        // Full scatter strays by up to 4 semitones either way. This draw comes before those for
        // the noise.
        Recording strike = Strike(*this, transpose + shift + 4 * scatter * spread(random), random).render();
        mix.mix(strike, framesIn(time), strength * (1 + 0.5 * scatter * spread(random)));
        // At full scatter the gap is 0.3 to 1.7 times `every`, so strikes keep their order.
        time += every * (1 + 0.7 * scatter * spread(random));
        strength *= fade;
    }
}

} // namespace bake::audio
