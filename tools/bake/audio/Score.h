#pragma once

#include "bake/audio/Mastering.h"
#include "bake/audio/Sampler.h"
#include "bake/audio/Statement.h"

namespace bake::audio {

/// A piece of music, with its sections written out into timed notes.
struct Score {
    struct Voice {
        Instrument instrument;
        /// Its place in the mix, in dB. Voices are levelled first, since the sound font's instruments differ widely.
        double level = 0;
        /// The share of its written length for which a note sounds.
        double hold = 0.9;
        /// The bottom of the range in which it plays chord tones.
        int lowest = 48;
        int transpose = 0;
        std::vector<Note> notes;
    };

    std::map<std::string, Voice> voices;
    double seconds = 0;
    Mastering mastering;

    static Score read(std::string_view text, const std::filesystem::path& file);

    Recording render() const;
};

} // namespace bake::audio
