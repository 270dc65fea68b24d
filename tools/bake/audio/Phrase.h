#pragma once

#include "bake/audio/Statement.h"

namespace bake::audio {

/// The bars that one voice, or the harmony, has in a section. Times are in steps.
struct Phrase {
    struct Item {
        std::string text;
        double start = 0;
        double length = 0;
        /// 1 for an accent, -1 for a soft note.
        int stress = 0;
        /// The line that it came from, for errors that show only once the chords are known.
        const Statement* source = nullptr;
    };

    std::vector<Item> items;
    int bars = 0;

    /// Adds the bars of a line, each of which must be `barLength` steps long.
    void append(const Statement& line, double barLength);
};

} // namespace bake::audio
