#pragma once

#include <vector>

#include "bake/audio/Recording.h"

namespace bake::audio {

struct Note {
    double start = 0;
    double seconds = 0;
    int key = 60;
    int velocity = 90;
};

struct Instrument {
    static constexpr int drumKit = 0;

    /// A General MIDI program from 1 to 128, or `drumKit`.
    int program = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// Plays notes on an instrument of the sound font.
Recording perform(const Instrument& instrument, const std::vector<Note>& notes, size_t frames);

} // namespace bake::audio
