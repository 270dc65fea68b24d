/*
 * Checks which music plays, how loudly, and how tracks give way to each other. The tests send
 * messages to the sound library, let game time pass, and read the current track and the record of
 * sounds started.
 */
#include "game/LoadedGame.h"
#include "game/core/SoundLibrary.h"
#include "lumenkit/core/lkSound.h"

namespace {

namespace msg = game::msg;
using game::shout;
using testing::ElementsAre;
using testing::StartsWith;

class Music : public support::LoadedGame {
protected:
    static game::lkSound* current() { return game::lk::globals().get<game::SoundLibrary>("sounds").currentMusic(); }

    /// Runs that long, and answers the sounds played whose keys match.
    std::vector<std::string> heard(double seconds, const char* pattern) {
        // Discards what was played before, so the answer covers just this stretch of time. The
        // pattern has to match the whole key.
        game().takeSounds();
        game().seconds(seconds);
        std::vector<std::string> keys = game().takeSounds();
        std::erase_if(keys, [&](const auto& key) { return !testing::Value(key, testing::MatchesRegex(pattern)); });
        return keys;
    }
};

TEST_F(Music, ANewTrackFadesTheOldOneOutWithoutStartingAThird) {
    // The link turns false when the sound is gone, so it can be tested after the track has ended.
    const game::Link<game::lkSound> theme = current();
    shout(msg::playResultMusic);
    game().frames(3);
    EXPECT_THAT(theme->volume(), testing::AllOf(testing::Gt(0), testing::Lt(0.5)));
    EXPECT_THAT(heard(1, "theme."), testing::IsEmpty());
    EXPECT_FALSE(theme);
    EXPECT_EQ(current()->name(), "themeB");
    EXPECT_EQ(current()->volume(), 0.5);
}

TEST_F(Music, TheVictoryStingCutsInAndTheRotationFollowsIt) {
    const game::Link<game::lkSound> theme = current();
    shout(msg::playMusicOneShot, "levelWin");
    EXPECT_FALSE(theme);
    // No time passes before the old theme is gone, and within five seconds exactly one theme
    // starts.
    EXPECT_THAT(heard(5, "theme."), ElementsAre(StartsWith("theme")));
}

TEST_F(Music, TheSavedSwitchesApplyFromTheFirstSound) {
    game::blob().setMusic(false);
    load();
    // Switched off, the music still has a current track; its channel is merely silent.
    EXPECT_EQ(current()->channel().volume(), 0);
    EXPECT_EQ(game::playEffect("buttonClick", 0.5)->channel().volume(), 0.5);

    game::blob().setMusic(true);
    game::blob().setSoundEffects(false);
    // Brings the changed switches to the track that is already playing, without another load.
    shout(msg::updateSound);
    EXPECT_EQ(current()->channel().volume(), 0.5);
    EXPECT_EQ(game::playEffect("buttonClick")->channel().volume(), 0);
}

TEST_F(Music, AnUnknownKeyIsAnError) {
    EXPECT_EQ(game::playEffect("kazoo"), nullptr);
    shout(msg::playMusic, "kazoo");
    // The failed request still ends the track that was playing.
    EXPECT_EQ(current(), nullptr);
    EXPECT_THAT(game().takeErrors(), ElementsAre(testing::HasSubstr("Unable to play SFX: \"kazoo\""),
                                                 testing::HasSubstr("Unable to play MUSIC: \"kazoo\"")));
}

TEST_F(Music, TheCakeIntroLeadsToThemeCAndTheShopsMachinery) {
    options.launch.settings["skin"] = "cake";
    load();
    EXPECT_EQ(current()->name(), "themeB");
    EXPECT_EQ(current()->volume(), 0.25);
    ASSERT_TRUE(game().runUntil([] { return current()->name() == "themeC"; }, 120));

    std::vector<std::string> machinery = heard(51, "bigGear|wooden.*");
    // Compares the first five sounds. Had there been fewer, the empty strings added here would
    // fail the match.
    machinery.resize(5);
    EXPECT_THAT(machinery, ElementsAre("bigGear", "woodenContraption", "woodenGear", "woodenSquakyGear", "bigGear"));
}

} // namespace
