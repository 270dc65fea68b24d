/*
 * Checks the audio bake at two levels: scores and recipes are read from text and rendered in
 * memory, where timing, pitch and loudness can be measured, and whole bakes are run for the files
 * and the errors they give. Pitch is measured by comparing the rendered samples with each semitone
 * in turn.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/Score.h"
#include "support/TempDir.h"

namespace bake::audio {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Gives the last sound of the text, so a sound can be tested that builds on an earlier one.
Recording effect(std::string_view text) { return Recipe::readAll(text, "test.sounds").back().render(); }

std::vector<std::string> bakeErrors(const support::TempDir& dir) {
    return bakeAll({dir.path() / "in", dir.path() / "app", dir.path() / "sheets"}, Cache(dir.path() / "cache")).errors;
}

/// The strongest of the semitones around a4.
int strongestKey(const Recording& sound) {
    // Magnitude comes first in the pair, so the larger pair is the stronger key.
    std::pair<double, int> strongest;
    // Reaches 14 semitones to each side of 69, so a source that is a whole octave off shows up as
    // 57 or 81.
    for (int key = 55; key <= 83; ++key) {
        // The angle per sample: key 57 is 12 semitones below 69, hence 220 Hz.
        double turn = 2 * std::numbers::pi * 440 * std::exp2((key - 69) / 12.0) / sampleRate;
        // Summing against both cosine and sine makes the strength independent of the phase in
        // which the sound starts.
        double real = 0, imaginary = 0;
        // Reads the first tenth of a second of the left channel, so the sound must last at least
        // that long.
        for (size_t i = 0; i < framesIn(0.1); ++i) {
            real += sound.left[i] * std::cos(turn * i);
            imaginary += sound.left[i] * std::sin(turn * i);
        }
        strongest = std::max(strongest, {std::hypot(real, imaginary), key});
    }
    return strongest.second;
}

// A bar lasts one second here and has two steps. Swing moves the second step from 0.5 to 0.6.
// Section A takes two seconds, B the same, and the tail adds one, which makes 5.
TEST(Score, WritesSectionsOutIntoTimedNotes) {
    Score score = Score::read(R"(piece tempo=60 bar=2 swing=0.2 tail=1
        voice lead program=74
        voice bass program=33 lowest=e2
        section A
          chords C | Bbm
          lead   c5 f#5  # a comment
          lead   *
          bass   3
        section B like=A
          lead   r a4
        play A B)",
                              "test.score");
    auto note = [](int key, double start) {
        return AllOf(Field(&Note::key, key), Field(&Note::start, DoubleNear(start, 1e-9)));
    };
    // The star plays all three notes of the second bar's chord at once. In B the single bar of
    // lead is repeated for the second chord, which gives the a4 at 2.6 and 3.6.
    EXPECT_THAT(score.voices["lead"].notes, ElementsAre(note(72, 0), note(78, 0.6), note(58, 1), note(49, 1),
                                                        note(53, 1), note(69, 2.6), note(69, 3.6)));
    // The root is the first one from e2 (40) upwards, 48 for C and 46 for Bb, and the third stands
    // on top: 52 and 49. B has no bass line and takes over that of A.
    EXPECT_THAT(score.voices["bass"].notes, ElementsAre(note(52, 0), note(49, 1), note(52, 2), note(49, 3)));
    EXPECT_DOUBLE_EQ(score.seconds, 5);
}

TEST(Audio, EverySourceIsInTune) {
    // g4 is 67 and the transpose adds 2, so 69 also proves that the copied sound is shifted.
    for (std::string layer : {"sine", "triangle", "saw", "bell", "note program=74"})
        EXPECT_EQ(strongestKey(effect("sound a\n" + layer + " pitch=g4\nsound b like=a transpose=2")), 69) << layer;
    EXPECT_EQ(strongestKey(Score::read("voice v program=74\nsection A\nv a4\nplay A", "test.score").render()), 69);
}

TEST(Audio, SoundsReachTheirLoudnessWithoutClipsOrClicks) {
    Recording even = effect("sound a loudness=-20 reverb=0.5\nnoise attack=0.0005 release=0.0005 gain=10");
    // -20 dB is a level of 0.1, which must be reached whatever the gain of the layer.
    EXPECT_NEAR(even.level(0.1), 0.1, 0.001);
    // Near silence at both ends, even with so short an attack and release, means that no click is
    // heard.
    EXPECT_NEAR(even.left[1], 0, 0.001);
    EXPECT_NEAR(even.left[even.frames() - 2], 0, 0.001);
    // A short burst needs high peaks to sound loud; they must stay below full scale.
    EXPECT_LT(effect("sound a loudness=0\nnoise decay=0.01").peak(), 0.9);
}

TEST(Audio, BakesAnOggFileForEachKey) {
    support::TempDir dir;
    dir.write("in/audio/tune.score", "voice v program=1\nsection A\nv c4\nplay A");
    dir.write("in/audio/fx.sounds", "sound pop\nsine\nsound lowPop like=pop transpose=-5");
    ASSERT_THAT(bakeErrors(dir), IsEmpty());
    // A score is named after its file, sounds after their names in the recipe.
    for (std::string key : {"tune", "pop", "lowPop"})
        EXPECT_THAT(readFile(dir.path() / "app/sounds" / (key + ".ogg")), StartsWith("OggS"));
}

TEST(Audio, BadSourcesAreNamedWithTheirLine) {
    const std::string opening = "voice v program=1\nsection A\n";
    const std::vector<std::array<std::string, 3>> cases{
        {"a.score", opening + "v c4:8 | c4 d4\nplay A", "a.score:3: error: bar 2 has 2 steps instead of 8"},
        {"a.score", opening + "v h4\nplay A", "a.score:3: error: 'h4' is not a note"},
        {"a.score", opening + "v 5\nplay A", "a.score:3: error: a chord tone"},
        {"a.score", opening + "v 5\nchords Cx\nplay A", "a.score:4: error: 'Cx' is not a chord"},
        {"a.score", opening + "w c4", "a.score:3: error: 'w' is neither"},
        {"a.score", opening + "play B", "a.score:3: error: there is no section 'B'"},
        {"a.sounds", "sound a\n\nsine pich=3", "a.sounds:3: error: 'sine' has no option 'pich'"},
        {"a.sounds", "sound a\nsine pitch=100>nan", "a.sounds:2: error: 'nan' is not a number"},
        {"a.sounds", "sound a\nsound b\nsine", "a.sounds:1: error: the sound has no layers"},
        {"a.sounds", "sound a\nsine\nsound a\nsaw", "a.sounds:3: error: 'a' is already a sound"},
        {"a.sounds", "sound ../a\nsine", "a.sounds:1: error: a sound's key"},
    };
    for (const auto& [file, text, error] : cases) {
        // A new folder for each case, so no source or cache entry of the last one is left.
        support::TempDir dir;
        dir.write("in/audio/" + file, text);
        EXPECT_THAT(bakeErrors(dir), ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace bake::audio
