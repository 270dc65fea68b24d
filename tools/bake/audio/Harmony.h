#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bake::audio {

/// The MIDI key of a note such as "c4" (60), "f#5" or "bb2".
std::optional<int> keyOf(std::string_view note);
double frequencyOf(double key);

struct Chord {
    int root = 0;
    /// Semitones above the root: the root itself, the third, the fifth and perhaps a sixth or seventh.
    std::vector<int> intervals;

    /// Reads "C", "F#m", "Bbmaj7" and the like.
    static std::optional<Chord> named(std::string_view name);

    /// The key of degree 1, 3, 5, 8, 10, 12 or 15, counted from the first root at or above `lowest`.
    std::optional<int> tone(int degree, int lowest) const;
    /// Every tone folded into the octave above `lowest`, so that one chord leads smoothly to the next.
    std::vector<int> voicing(int lowest) const;
};

} // namespace bake::audio
