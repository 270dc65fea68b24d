/*
 * Plays a generated half-second tone through the host's mixer, then measures the rendered output
 * or reads which endings were noted. Sounds belong to the Player, so releasing it silences them,
 * and seconds moves playback on.
 */
#include "lumenkit/Trace.h"
#include "lumenkit/core/lkSound.h"
#include "lumenkit/lkActor.h"
#include "support/AppFixture.h"
#include "support/TempDir.h"
#include "support/ToneFile.h"

namespace lumenkit {
namespace {

struct Player final : lkActor {
    static void declare(Type<Player>& type) { type.on(hook::onSoundEnd, &Player::onSoundEnd); }
    void onSoundEnd(const lkSound& sound) { Trace::note(sound.name() + "/" + sound.layer()); }
};

struct SoundTest : support::AppFixture {
    SoundTest() : AppFixture({.mixesSound = true}) {
        lkActor::addSound(host.mixer().load(folder.write("tone.wav", support::toneFile(0.5))), "tone");
        frames();
    }

    /// 1 is the tone at full volume.
    double loudness() {
        host.mixer().output()->render(2048); // a change of volume glides
        // Doubled because the tone's own samples peak at half; the block rendered before is thrown
        // away so that the glide is over.
        return 2 * std::ranges::max(host.mixer().output()->render(512));
    }

    support::TempDir folder;
    Link<Player> player = lk::create<Player>();
};

TEST_F(SoundTest, LoudnessIsMasterTimesLayerTimesOwn) {
    player->playSound("tone", true, "fx")->setVolume(0.5);
    frames();
    lkActor::soundLayer("fx").setVolume(0.8);
    lkActor::soundLayer("music").mute();
    // That is 0.5 of its own times 0.8 of fx times a master of 1; the mute on music has no part in
    // it.
    EXPECT_NEAR(loudness(), 0.4, 0.01);

    lkActor::mute();
    // Set while muted, and heard only after unMute: 0.5 * 0.8 * 0.5 = 0.2.
    lkActor::setVolume(0.5);
    EXPECT_NEAR(loudness(), 0, 0.01);
    lkActor::unMute();
    EXPECT_NEAR(loudness(), 0.2, 0.01);

    player.release();
    EXPECT_NEAR(loudness(), 0, 0.01);
}

TEST_F(SoundTest, OnlyASoundThatPlaysToItsEndTellsItsActor) {
    player->playSound("tone", false, "stopped");
    player->stopSounds();
    const Link<lkSound> looping = player->playSound("tone", true);
    // Starts at 300 of 500 ms, so 200 ms are left and it ends within the quarter second; the
    // looping one has no end to report.
    const Link<lkSound> late = player->playSoundAt("tone", 300, "fx");
    EXPECT_EQ(late->length(), 500);
    seconds(0.25);
    EXPECT_EQ(Trace::take(), "tone/fx");
    EXPECT_FALSE(late);
    seconds(2);
    EXPECT_EQ(Trace::take(), "");
    EXPECT_TRUE(looping);
}

TEST_F(SoundTest, WaitsInTheBackgroundAndComesBackAsItsLayerIsThen) {
    const Link<lkSound> sound = player->playSound("tone", false, "music");
    seconds(0.2);
    host.deactivate();
    lkActor::soundLayer("music").mute();
    seconds(5);
    host.activate();
    EXPECT_NEAR(sound->channel().positionMs(), 200, 1);
    EXPECT_NEAR(loudness(), 0, 0.01);
    // The five seconds away didn't count: 300 ms remain at 200 of 500, and 0.35 s covers them.
    seconds(0.35);
    EXPECT_EQ(Trace::take(), "tone/music");
}

TEST_F(SoundTest, AnswersNullForUnknownNamesAndWhenChannelsRunOut) {
    const auto other = host.mixer().load(folder.write("other.wav", support::toneFile(0.1)));
    // The name tone is taken, so the new sound doesn't replace the first, and addSound answers
    // with something else than other.
    EXPECT_NE(lkActor::addSound(other, "tone"), other);
    EXPECT_EQ(player->playSound("other"), nullptr);

    for (std::size_t i = 0; i < host::Mixer::channelCount; ++i) EXPECT_NE(player->playSound("tone"), nullptr);
    EXPECT_EQ(player->playSound("tone"), nullptr);
    EXPECT_EQ(player->creations<lkSound>().size(), host::Mixer::channelCount);

    player->stopSounds();
    lkActor::removeSound("tone");
    EXPECT_EQ(player->playSound("tone"), nullptr);
}

} // namespace
} // namespace lumenkit
