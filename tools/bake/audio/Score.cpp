/*
 * Turns the lines of a score into timed notes for each voice, and renders those to a mastered
 * recording. Phrases are kept in steps within their section; a `play` line converts them to
 * seconds and appends the section to the piece, using the settings and sections as they stand at
 * that point. Voices and sections must therefore be written above the lines that use them.
 * Rendering performs each voice by itself, brings it to its level and adds it to the mix.
 */
#include "bake/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bake/SourceError.h"
#include "bake/audio/Harmony.h"
#include "bake/audio/Phrase.h"

namespace bake::audio {
namespace {

const std::string harmonyLine = "chords";

// Keys of the General MIDI drum map. The names are accepted in any voice, but the keys mean drums
// only on the drum kit.
const std::map<std::string, int> drums{
    {"kick", 36},  {"rim", 37},   {"snare", 38},  {"hat", 42},   {"tom", 45},   {"crash", 49},    {"tamb", 54},
    {"bongo", 60}, {"conga", 63}, {"shaker", 70}, {"block", 76}, {"knock", 77}, {"triangle", 81},
};

/// Phrases by voice name.
using Section = std::map<std::string, Phrase>;

Chord chordAt(const Section& section, double step, double barLength, const Statement& asker) {
    if (auto harmony = section.find(harmonyLine); harmony != section.end()) {
        // The harmony repeats to fill the section: with two bars of 8, step 20 looks at step 4.
        // The small nudge makes up for rounded lengths, so that a note at 2.667 finds the chord
        // that starts at 2.67.
        double within = std::fmod(step + 0.01, harmony->second.bars * barLength);
        for (const Phrase::Item& item : harmony->second.items) {
            if (within < item.start || within >= item.start + item.length) continue;
            if (auto chord = Chord::named(item.text)) return *chord;
            // Chord names are checked only here, so a wrong one goes unnoticed until a chord tone
            // asks for it.
            item.source->fail(fmt::format("'{}' is not a chord", item.text));
        }
    }
    asker.fail("a chord tone is played where there is no chord");
}

class ScoreReader {
public:
    /// The statement must outlive the reader.
    void read(Statement& line) {
        if (line.keyword == "piece")
            readPiece(line);
        else if (line.keyword == "voice")
            readVoice(line);
        else if (line.keyword == "section")
            readSection(line);
        else if (line.keyword == "play")
            for (const std::string& name : line.words) play(sectionNamed(name, line));
        else
            readPhrase(line);
        line.rejectOtherOptions();
    }

    Score score;

private:
    void readPiece(Statement& line) {
        // A step is half a beat: 0.25 s at a tempo of 120.
        _stepSeconds = 30 / line.take("tempo", 120, 20, 400);
        _barLength = line.take("bar", 8, 1, 32);
        _swing = line.take("swing", 0, 0, 0.5);
        _tail = line.take("tail", 1.5, 0.1, 10);
        score.mastering = {.reverb = line.take("reverb", 0.3, 0, 1),
                           .loudness = line.take("loudness", -20, -60, 0),
                           .window = 3,
                           .fadeOut = _tail};
    }

    void readVoice(Statement& line) {
        Score::Voice& voice = score.voices[line.name()];
        // The default lies outside the range, which is checked for written values only. The drum
        // kit is thus chosen by leaving `program` out.
        voice.instrument = {static_cast<int>(line.take("program", Instrument::drumKit, 1, 128)),
                            line.take("pan", 0, -1, 1)};
        voice.level = line.take("level", 0, -60, 12);
        voice.hold = line.take("hold", voice.hold, 0.1, 8);
        voice.transpose = static_cast<int>(line.take("transpose", 0, -36, 36));
        auto lowest = keyOf(line.take("lowest").value_or("c3"));
        if (!lowest) line.fail("'lowest' takes a note, such as g3");
        voice.lowest = *lowest;
    }

    void readSection(Statement& line) {
        auto model = line.take("like");
        // A copy, so changes to the new section leave its model as it was.
        Section inherited = model ? sectionNamed(*model, line) : Section{};
        // The pointer stays valid as sections are added, because map entries do not move.
        _section = &(_sections[line.name()] = inherited);
        _written.clear();
    }

    void readPhrase(const Statement& line) {
        if (line.keyword != harmonyLine && !score.voices.contains(line.keyword))
            line.fail(fmt::format("'{}' is neither a keyword nor a voice", line.keyword));
        if (!_section) line.fail("notes belong in a section");
        // The first line for a voice replaces what the section inherited, and further lines extend
        // it. Appending to the section's phrase directly would put new bars behind the inherited
        // ones.
        Phrase& own = _written[line.keyword];
        own.append(line, _barLength);
        (*_section)[line.keyword] = own;
    }

    const Section& sectionNamed(const std::string& name, const Statement& line) const {
        auto found = _sections.find(name);
        if (found == _sections.end()) line.fail(fmt::format("there is no section '{}' above", name));
        return found->second;
    }

    /// Phrases shorter than the section go round again.
    void play(const Section& section) {
        // The longest phrase, harmony included, sets the length of the section.
        int bars = 0;
        for (const auto& [name, phrase] : section) bars = std::max(bars, phrase.bars);
        for (const auto& [name, phrase] : section) {
            if (name == harmonyLine) continue;
            // Ends because a phrase has at least one bar from its first line on. In a section of 4
            // bars, a phrase of 3 starts again at bar 3 and the check below drops all but its
            // first bar.
            for (int bar = 0; bar < bars; bar += phrase.bars) {
                for (Phrase::Item item : phrase.items) {
                    item.start += bar * _barLength;
                    if (item.start < bars * _barLength) play(item, score.voices.at(name), section);
                }
            }
        }
        // Moves on only after all voices are written, since they share the same start.
        _step += bars * _barLength;
        score.seconds = secondsAt(_step) + _tail;
    }

    void play(const Phrase::Item& item, Score::Voice& voice, const Section& section) {
        double start = secondsAt(_step + item.start);
        // The length is taken between two swung times, so it swings too.
        double seconds = (secondsAt(_step + item.start + item.length) - start) * voice.hold;
        // A player leans on the first beat and never strikes twice alike.
        bool downbeat = std::fmod(item.start, _barLength) == 0;
        // Stays between 64 and 119, inside the MIDI range and clear of 0, which would end the
        // note. It is drawn once per item, so tones joined by `+` are equally loud.
        int velocity = 84 + 20 * item.stress + (downbeat ? 7 : 0) + static_cast<int>(_touch() % 9);
        for (const std::string& tone : split(item.text, '+'))
            for (int key : keysOf(tone, item, voice, section))
                voice.notes.push_back({start, seconds, key + voice.transpose, velocity});
    }

    std::vector<int> keysOf(const std::string& tone, const Phrase::Item& item, const Score::Voice& voice,
                            const Section& section) const {
        const Statement& line = *item.source;
        // Note names go first, then drums, then `*` for the whole chord and a number for one of
        // its tones. A number that the chord has no tone for falls through to the error at the
        // end.
        if (auto key = keyOf(tone)) return {*key};
        if (auto drum = drums.find(tone); drum != drums.end()) return {drum->second};
        if (tone == "*") return chordAt(section, item.start, _barLength, line).voicing(voice.lowest);
        if (!tone.empty() && std::isdigit(static_cast<unsigned char>(tone.front()))) {
            int degree = static_cast<int>(line.number(tone, 1, 15));
            if (auto key = chordAt(section, item.start, _barLength, line).tone(degree, voice.lowest)) return {*key};
        }
        line.fail(fmt::format("'{}' is not a note, a drum or a chord tone", tone));
    }

    /// Swing lengthens the first step of each pair and shortens the second.
    double secondsAt(double step) const {
        // The delay grows up to the odd step and shrinks back to none at the even one. With a
        // swing of 0.2 and steps of 0.25 s, step 1 falls at 0.3 s and step 2 at 0.5 s. A swing of
        // at most 0.5 keeps time running forwards.
        double pastBeat = std::fmod(step, 2);
        return (step + _swing * std::min(pastBeat, 2 - pastBeat)) * _stepSeconds;
    }

    double _stepSeconds = 0.25;
    double _barLength = 8;
    double _swing = 0;
    double _tail = 1.5;
    // Where the next section to be played starts, in steps from the start of the piece.
    double _step = 0;
    std::map<std::string, Section> _sections;
    // Points into `_sections`; null until the first `section` line.
    Section* _section = nullptr;
    /// What the open section says itself, as opposed to what it inherits.
    Section _written;
    // Keeps its default seed, so a score gets the same velocities at each reading.
    std::minstd_rand _touch;
};

} // namespace

Score Score::read(std::string_view text, const std::filesystem::path& file) {
    std::vector<Statement> lines = readStatements(text, file);
    ScoreReader reader;
    for (Statement& line : lines) reader.read(line);
    // Playing a section adds the tail of at least 0.1 s, so 0 means that none was played.
    if (reader.score.seconds == 0) throw SourceError(file, 1, "the score has no 'play' line");
    return reader.score;
}

Recording Score::render() const {
    Recording mix(framesIn(seconds));
    for (const auto& [name, voice] : voices) {
        Recording part = perform(voice.instrument, voice.notes, mix.frames());
        // Divides the voice by its own level and then applies the one asked for: -20 dB brings it
        // to 0.1. A silent voice is left out, as it would divide by zero.
        if (double level = part.level(2); level > 0) mix.mix(part, 0, std::pow(10, voice.level / 20) / level);
    }
    mastering.apply(mix);
    return mix;
}

} // namespace bake::audio
