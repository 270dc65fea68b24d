/*
 * Drives a mixer by hand: the clock moves through pass(), and worker jobs are awaited with
 * finish(), so tests can name exact positions and levels. Without an output, sounds merely take
 * their time. The derived fixture renders into memory and moves the clock along with each tenth of
 * a second that peak() renders.
 */
#include <gmock/gmock.h>

#include "host/audio/Mixer.h"
#include "host/runtime/Workers.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"
#include "support/ToneFile.h"

namespace host {
namespace {

struct MixerTest : testing::Test {
    explicit MixerTest(std::unique_ptr<AudioOutput> output = nullptr) : mixer(clock, workers, std::move(output)) {}

    // The silence comes before the tone and adds to its length. Every call writes the same
    // tone.wav, replacing the file of an earlier call.
    std::shared_ptr<Sound> tone(double seconds, double silence = 0) {
        return mixer.load(folder.write("tone.wav", support::toneFile(seconds, silence)));
    }
    void pass(double ms) {
        clock.advance(ms);
        mixer.update();
    }

    support::CapturedLog log;
    support::TempDir folder;
    // The mixer is built from the clock and the workers, so both must be declared before it.
    SteppedClock clock;
    Workers workers;
    Mixer mixer;
    int completions = 0;
};

struct HeardMixerTest : MixerTest {
    HeardMixerTest() : MixerTest(AudioOutput::openMemory()) {}

    /// Lets a tenth of a second pass, and gives the peak of its second half, when changes have settled.
    double peak() {
        workers.finish();
        const auto samples = mixer.output()->render(AudioOutput::memoryRate / 10);
        pass(100);
        return *std::max_element(samples.begin() + std::ssize(samples) / 2, samples.end());
    }
};

TEST_F(MixerTest, WithoutAnOutputSoundsTakeTheirTimeAndNothingIsDecoded) {
    std::vector<std::string> names;
    const Connection listening = mixer.played.connect([&](const Sound& sound) { names.push_back(sound.name()); });
    const auto sound = tone(0.5);
    // The steps 1, 10 and 100 let one sum tell which callbacks ran. One repeat makes two passes,
    // 1000 ms in all; a start at 300 leaves 200 ms, so after 199 ms it stands at 499.
    const SoundChannel twice = mixer.play(sound, {.repeats = 1, .onComplete = [&] { completions += 1; }});
    const SoundChannel resumed = mixer.play(sound, {.startMs = 300, .onComplete = [&] { completions += 10; }});
    mixer.play(sound, {.onComplete = [&] { completions += 100; }}).stop();

    pass(199);
    EXPECT_EQ(resumed.positionMs(), 499);
    EXPECT_EQ(completions, 0);
    pass(401);
    EXPECT_EQ(twice.positionMs(), 100);
    EXPECT_EQ(completions, 10);
    pass(400);
    pass(400);
    EXPECT_EQ(completions, 11);
    EXPECT_THAT(names, testing::ElementsAre("tone", "tone"));
    EXPECT_FALSE(workers.finish());
}

TEST_F(MixerTest, ChannelsRunOutAndComeBack) {
    const auto sound = tone(0.1);
    std::vector<SoundChannel> channels;
    while (SoundChannel channel = mixer.play(sound)) channels.push_back(std::move(channel));
    EXPECT_EQ(channels.size(), Mixer::channelCount);
    pass(100);
    // The vector still holds the handles, so it is the end of the 100 ms sounds that frees a
    // channel.
    EXPECT_TRUE(mixer.play(sound));
}

TEST_F(HeardMixerTest, AnEffectDecodedAheadIsAsLongAsItsFileSays) {
    const auto decoded = tone(0.25, 0.05);
    workers.finish();
    const auto read = mixer.load(folder.write("again.wav", support::toneFile(0.25, 0.05)));
    // The second sound is asked without a finish() since its load, so its length may not depend on
    // waiting for a worker.
    EXPECT_EQ(decoded->lengthMs(), read->lengthMs());
    EXPECT_NEAR(decoded->lengthMs(), 300, 1);
}

TEST_F(HeardMixerTest, MusicLearnsItsLengthAheadFromItsFilesHeader) {
    const auto music = tone(1.0, 0.5);
    workers.finish();
    // Its length was read on a worker, and no longer needs the file.
    std::filesystem::remove(folder.path() / "tone.wav");
    EXPECT_NEAR(music->lengthMs(), 1500, 1);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(HeardMixerTest, LoudnessIsTheChannelsVolumeTimesTheMixers) {
    // The tone peaks at 0.5, so the volumes give 0.5 * 0.5 = 0.25, then 0.25 * 0.4 = 0.1. The
    // repeats keep the short tone sounding through all the renders.
    SoundChannel channel = mixer.play(tone(0.1), {.repeats = 1000});
    EXPECT_NEAR(peak(), 0.5, 0.01);
    channel.setVolume(0.5);
    EXPECT_NEAR(peak(), 0.25, 0.01);
    mixer.setVolume(0.4);
    EXPECT_NEAR(peak(), 0.1, 0.01);
    channel.stop();
    EXPECT_NEAR(peak(), 0, 0.01);
}

TEST_F(HeardMixerTest, EffectsAndMusicStartAtTheirOffset) {
    for (const double silence : {0.1, 1.0}) {
        const auto sound = tone(0.2, silence);
        workers.finish();
        // Both rounds start 100 ms before the tone, at 0 of 300 ms and at 900 of 1200 ms. What is
        // left is one silent tenth, two of tone, and then nothing.
        const SoundChannel channel =
            mixer.play(sound, {.startMs = silence * 1000 - 100, .onComplete = [&] { ++completions; }});
        for (const double expected : {0.0, 0.5, 0.5, 0.0}) EXPECT_NEAR(peak(), expected, 0.01);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(HeardMixerTest, MusicStreamsWithoutAGapAcrossPiecesAndRepeats) {
    const SoundChannel channel = mixer.play(tone(3), {.repeats = 1});
    int frame = 0;
    for (int step = 0; step < 60; ++step) {
        workers.finish();
        const auto samples = mixer.output()->render(AudioOutput::memoryRate / 10);
        pass(100);
        // Samples come in pairs, one pair to a frame. The count runs on through skipped steps and
        // across the repeat at 3 s, so a lost or doubled frame would shift the phase and fail.
        for (std::size_t i = 0; i < samples.size(); i += 2, ++frame) {
            if (step == 0 || step == 59) continue; // the output fades in and out
            ASSERT_NEAR(samples[i], 0.5 * std::sin(frame * M_PI / 50), 0.01) << frame;
        }
    }
    EXPECT_NEAR(peak(), 0, 0.01);
}

TEST_F(HeardMixerTest, MusicThatRanDryGoesOnWhereItWas) {
    const SoundChannel channel = mixer.play(tone(3, 3));
    workers.finish();
    // Four seconds in one render, with no worker awaited in between, can outrun what is decoded.
    // Since 3 s of silence lead the file, a peak of 0.5 means that play got past them and did not
    // start over.
    mixer.output()->render(4 * AudioOutput::memoryRate);
    mixer.update();
    EXPECT_NEAR(peak(), 0.5, 0.01);
}

TEST_F(HeardMixerTest, BadFilesAreReportedAndStillComplete) {
    EXPECT_EQ(mixer.load(folder.path() / "missing.ogg"), nullptr);
    const auto noise = mixer.load(folder.write("noise.ogg", "not a sound"));
    const SoundChannel channel = mixer.play(noise, {.onComplete = [&] { ++completions; }});
    EXPECT_EQ(peak(), 0);
    // A sound that cannot be decoded still completes, so code waiting for its end goes on.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("missing.ogg"), testing::HasSubstr("noise.ogg")));
}

} // namespace
} // namespace host
