/*
 * Turns the names of notes and chords into MIDI keys and frequencies. Pitch classes count
 * semitones above C, and firstAtOrAbove lifts them to real keys.
 */
#include "bake/audio/Harmony.h"

#include <cmath>
#include <map>

namespace bake::audio {
namespace {

/// Consumes a letter of `scale` and its accidental, and gives their semitones above C.
std::optional<int> takePitchClass(std::string_view& text, std::string_view scale) {
    if (text.empty()) return std::nullopt;
    // The scale has a space for each black key, so the position is the semitone: 'e' is at 4 and
    // 'f' at 5.
    size_t position = scale.find(text.front());
    if (position == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(position) + accidental;
}

// The remainder can be negative, hence the second one: for pitch class 7 from 60, -53 % 12 is -5,
// which becomes 7 and gives 67.
int firstAtOrAbove(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

} // namespace

std::optional<int> keyOf(std::string_view note) {
    auto pitchClass = takePitchClass(note, "c d ef g a b");
    if (!pitchClass || note.size() != 1 || note[0] < '0' || note[0] > '8') return std::nullopt;
    // "bb2" is 12 * 3 + 10 = 46.
    return 12 * (note[0] - '0' + 1) + *pitchClass;
}

double frequencyOf(double key) { return 440 * std::exp2((key - 69) / 12); }

std::optional<Chord> Chord::named(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kinds{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},     {"dim", {0, 3, 6}},    {"sus", {0, 5, 7}},      {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    auto root = takePitchClass(name, "C D EF G A B");
    // The root has been taken off the name by now, leaving just the kind.
    auto kind = kinds.find(name);
    if (!root || kind == kinds.end()) return std::nullopt;
    return Chord{*root, kind->second};
}

std::optional<int> Chord::tone(int degree, int lowest) const {
    // Degree 10 is step 2 an octave up, the third: for C from 60 that is 60 + 4 + 12 = 76.
    int step = (degree - 1) % 7;
    if (degree < 1 || degree > 15 || step % 2 != 0 || step > 4) return std::nullopt;
    return firstAtOrAbove(lowest, root) + intervals[step / 2] + 12 * ((degree - 1) / 7);
}

// Keys keep the order of the intervals, not of pitch: F major from 60 gives 65, 69, 60.
std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> keys;
    keys.reserve(intervals.size());
    for (int interval : intervals) keys.push_back(firstAtOrAbove(lowest, root + interval));
    return keys;
}

} // namespace bake::audio
