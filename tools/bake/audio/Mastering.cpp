/*
 * Finishes a recording in place: it adds reverberation to each channel, filters out the lowest
 * frequencies, fades both ends and then scales both channels by one common gain. The gain comes
 * last because it is measured on what the earlier steps leave behind.
 */
#include "bake/audio/Mastering.h"

#include <span>

#include "bake/audio/Filter.h"

namespace bake::audio {
namespace {

/// Leaves room for the overshoot of lossy encoding.
constexpr double ceiling = 0.8;
constexpr double fadeIn = 0.004;
constexpr double lowestFrequency = 45;

/// Damped echoes side by side, smeared by all-pass stages. `stretch` makes the two channels' rooms differ.
void reverberate(std::span<float> channel, double amount, size_t stretch) {
    constexpr double secondsToSilence = 1.4;
    constexpr double brightness = 0.6;
    std::vector<double> wet(channel.size());
    for (size_t delay : {1049, 1201, 1327, 1459, 1583, 1741}) {
        std::vector<double> line(delay + stretch);
        // The sound loses 60 dB in `secondsToSilence`, whatever the length of the line. A line of
        // 1049 samples lasts 0.024 s, so each pass keeps 0.001^(0.024/1.4), about 0.89.
        double feedback = std::pow(0.001, static_cast<double>(line.size()) / sampleRate / secondsToSilence);
        double damped = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            // The slot holds what was stored one line length ago; it is read here and overwritten
            // below.
            double& echo = line[i % line.size()];
            wet[i] += echo;
            damped += (echo - damped) * brightness;
            echo = channel[i] + damped * feedback;
        }
    }
    for (size_t delay : {521, 353, 167}) {
        std::vector<double> line(delay + stretch);
        for (size_t i = 0; i < wet.size(); ++i) {
            double& echo = line[i % line.size()];
            double stored = wet[i] + echo * 0.6;
            wet[i] = echo - stored * 0.6;
            echo = stored;
        }
    }
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += static_cast<float>(wet[i] * amount / 4);
}

void removeRumble(std::span<float> channel) {
    Filter filter;
    for (float& sample : channel) sample = static_cast<float>(filter.feed(sample, lowestFrequency).high);
}

void fadeEnds(std::span<float> channel, double fadeOut) {
    auto ramp = [](size_t frames, double seconds) {
        return static_cast<float>(smoothStep(static_cast<double>(frames) / sampleRate / seconds));
    };
    // The second ramp counts the frames that are left. On a short sound the two ramps overlap and
    // multiply.
    for (size_t i = 0; i < channel.size(); ++i) channel[i] *= ramp(i, fadeIn) * ramp(channel.size() - 1 - i, fadeOut);
}

} // namespace

void Mastering::apply(Recording& recording) const {
    reverberate(recording.left, reverb, 0);
    reverberate(recording.right, reverb, 31);
    for (auto* channel : {&recording.left, &recording.right}) {
        removeRumble(*channel);
        fadeEnds(*channel, fadeOut);
    }
    // The smaller gain wins: at -20 dB the target is 0.1, so a level of 0.05 asks for 2, but a
    // peak of 0.5 allows only 1.6. Silence is skipped, since it would divide by zero.
    if (double peak = recording.peak(); peak > 0)
        recording.amplify(std::min(std::pow(10, loudness / 20) / recording.level(window), ceiling / peak));
}

} // namespace bake::audio
