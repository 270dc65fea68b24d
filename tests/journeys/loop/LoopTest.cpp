/*
 * Plays the game from the outside, once for each skin: the tests tap named targets, press back,
 * swipe, and read the texts and screen names that come up. The fixture launches the game and leads
 * to the map, and drive::Player plays the levels. Screens change over game time, so most steps
 * wait for a screen or text before the next tap. Hearts depend on the wall clock, which the tests
 * skip forward, while animations run on game seconds. The last test repeats whole rounds and
 * compares object count and heap use.
 */
#include <set>

#include <malloc.h>

#include "lumenkit/utils/lkNumbers.h"
#include "support/LoopFixture.h"

namespace game {
namespace {

class Loop : public support::LoopFixture {};
INSTANTIATE_TEST_SUITE_P(Skins, Loop, support::bothSkins);

TEST_P(Loop, ANewPlayerWinsLevelOneAndFindsLevelTwoOpenAfterARestart) {
    startOnMap();
    EXPECT_EQ(openLevels().size(), 1);
    openNewestLevel();
    EXPECT_THAT(drive::texts(), testing::IsSupersetOf({"Level 1", "High Score: 0", "Next Star: 900"}));

    const drive::Outcome outcome = playLevel();
    ASSERT_TRUE(outcome.won);
    // The score is formatted as the game shows it, so that the same text can be looked for on the
    // results and, after the restart, as the high score.
    const std::string score = lkNumbers::formatInt(static_cast<int>(outcome.score));
    awaitText("Score: " + score);

    tap("ButtonNavNext");
    awaitText("Level 2");
    tap("ButtonNavPlaySmall");
    awaitScreen("GameScreen");
    EXPECT_EQ(play().level, "2");

    startOnMap();
    EXPECT_EQ(openLevels().size(), 2);
    EXPECT_EQ(drive::hearts(), 5);
    awaitMap();
    openLevel(0);
    awaitText("High Score: " + score);
}

TEST_P(Loop, EachSkinSpeaksOnlyOfItsOwnWorld) {
    const bool cake = std::string_view(GetParam()) == "cake";
    // The words lack their first letter, so that one entry matches both cases: "oblin" is found in
    // "Goblin" and in "goblin".
    const std::vector<std::string> otherWorld =
        cake ? std::vector<std::string>{"oblin", "ragon", "Ember", "Hoard", "Gem"}
             : std::vector<std::string>{"ustomer", "astr", "Sugarloft", "Serve"};
    std::set<std::string> seen;
    // Adds the texts on display to the set. It has to be called on each screen and popup while
    // that is open, as nothing collects them in between.
    const auto look = [&seen] {
        for (std::string& text : drive::texts()) seen.insert(std::move(text));
    };

    startOnMap();
    look();
    tap("settingsButtonClicked");
    game().seconds(1);
    look();
    pressBack();
    openNewestLevel();
    look();
    tap("selectedAvatarClicked");
    game().seconds(1);
    look();
    pressBack();
    game().seconds(1);
    tap("ButtonNavPlaySmall");
    awaitScreen("GameScreen");
    game().seconds(1);
    look();
    drive::Player player(game(), drive::Skill::skilled());
    ASSERT_TRUE(player.awaitMove());
    look();
    ASSERT_TRUE(player.playLevel().won);
    awaitScreen("ResultsScreen");
    look();

    // Finding a word of the skin's own world shows that texts were collected at all; the check on
    // the other world's words would also pass on an empty set.
    EXPECT_THAT(seen, testing::Contains(testing::HasSubstr(cake ? "Customers" : "Goblins")));
    for (const std::string& word : otherWorld) EXPECT_THAT(seen, testing::Each(testing::Not(testing::HasSubstr(word))));
}

TEST_P(Loop, HeartsRunOutAndComeBackByTheClock) {
    // With these values the level played below is lost, which is what costs a heart each time.
    shortenLevelTwo(999, 1);
    startOnMapAfter(1);
    openNewestLevel();
    // A new player has 5 hearts, so the five losses leave 4, 3, 2, 1 and 0.
    for (int hearts = 4; hearts >= 0; --hearts) {
        ASSERT_FALSE(playLevel().won);
        EXPECT_EQ(drive::hearts(), hearts);
        EXPECT_FALSE(game().findTarget("ButtonNavNext"));
        tap("ButtonNavRetry");
        awaitScreen("LevelInfoScreen");
    }

    // With no hearts left, both the play button and the level's node on the map must lead to the
    // same screen.
    for (const char* wayIn : {"ButtonNavPlaySmall", "levelNodeClicked"}) {
        tap(wayIn);
        awaitScreen("NoMoreHeartsScreen");
        // Matches a countdown from 20:00 to 29:59 at the end of a text: the next heart takes 30
        // minutes, and little of that has passed.
        EXPECT_THAT(drive::texts(), testing::Contains(testing::ContainsRegex("2[0-9]:[0-5][0-9]$")));
        tap("closeButtonClicked");
        awaitMap();
    }

    game().host().skipWallClock(30 * minutes);
    game().frames(4);
    EXPECT_EQ(drive::hearts(), 1);
    openNewestLevel();

    // The rest arrive while the game is closed.
    const double later = lk::wallMs() + 120 * minutes;
    launch();
    // Skips only what is still missing to the chosen moment, whatever the clock reads after the
    // launch. The 120 minutes are worth four hearts at 30 minutes each, which with the one already
    // back makes 5.
    game().host().skipWallClock(later - lk::wallMs());
    tap("mainPlayClicked");
    awaitMap();
    EXPECT_EQ(drive::hearts(), 5);
    // With all hearts there, no countdown may be left on the map.
    EXPECT_FALSE(showsText(":"));
    tap("heartsClicked");
    awaitText("HEARTS FULL!");
}

TEST_P(Loop, TheMapPagesToComingSoonAndBack) {
    startOnMap();
    EXPECT_FALSE(game().findTarget("gotoPrevMap"));
    // The map opens on page 1, so twelve taps lead to page 13.
    for (int page = 2; page <= 13; ++page) {
        tap("gotoNextMap");
        EXPECT_TRUE(showsText(fmt::format("{} / 13", page)));
    }
    awaitMap();
    EXPECT_EQ(blob().selectedMap(), "comingsoon");
    EXPECT_TRUE(openLevels().empty());
    EXPECT_FALSE(game().findTarget("gotoNextMap"));

    // The map reopens where it was left.
    tap("heartsClicked");
    pressBack();
    awaitMap();
    for (int page = 12; page >= 1; --page) {
        swipe({150, 600}, 300);
        EXPECT_TRUE(showsText(fmt::format("{} / 13", page)));
        awaitMap();
    }
    openNewestLevel();
    EXPECT_TRUE(showsText("Level 1"));
}

TEST_P(Loop, TheBackKeyClosesWhatIsInFront) {
    // The waits on both sides let transitions finish, since the screen is read at once and not
    // awaited.
    const auto backLeadsTo = [&](std::string_view screen) {
        game().seconds(1.5);
        pressBack();
        game().seconds(1.5);
        EXPECT_EQ(drive::currentScreen(), screen);
    };
    const auto backClosesPopupOn = [&](std::string_view screen, std::string_view opener) {
        tap(opener);
        game().seconds(1);
        // A popup leaves the screen's name as it was, so the opener tells the two states apart: it
        // can't be found while the popup covers it, and is found again once that has closed.
        EXPECT_FALSE(game().findTarget(opener));
        backLeadsTo(screen);
        EXPECT_TRUE(game().findTarget(opener));
    };

    shortenLevelTwo(999, 1);
    launch();
    awaitScreen("MainScreen");
    backLeadsTo("MainScreen");

    startOnMapAfter(1);
    backLeadsTo("MapScreen");
    backClosesPopupOn("MapScreen", "settingsButtonClicked");
    tap("heartsClicked");
    backLeadsTo("MapScreen");

    openNewestLevel();
    backClosesPopupOn("LevelInfoScreen", "selectedAvatarClicked");
    backLeadsTo("MapScreen");

    openNewestLevel();
    tap("ButtonNavPlaySmall");
    awaitScreen("GameScreen");
    drive::Player player(game(), drive::Skill::skilled());
    ASSERT_TRUE(player.awaitMove());
    // The first press opens the pause popup and the second closes it. The screen is GameScreen
    // both times, so only "Resume" shows the difference.
    backLeadsTo("GameScreen");
    EXPECT_TRUE(showsText("Resume"));
    backLeadsTo("GameScreen");
    EXPECT_FALSE(showsText("Resume"));

    player.playLevel();
    awaitText("Remaining Goals");
    pressBack();
    awaitScreen("ResultsScreen");
    backLeadsTo("MapScreen");
}

TEST_P(Loop, FiftyRoundsLeaveObjectsAndMemoryWhereTheyWere) {
    struct Footprint {
        int objects;
        std::size_t bytes;
    };
    const auto afterRounds = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            openLevel(1);
            // Picking an avatar is part of the round, so that what it creates is counted too.
            tap("rightAvatarClicked");
            playLevel();
            tap("ButtonClose");
            // Half an hour gives back a heart, so lost rounds can't use them up over the 50.
            game().host().skipWallClock(30 * minutes);
            awaitMap();
            // The popups and the screen that the map opens, on the way.
            tap("settingsButtonClicked");
            game().seconds(0.6);
            pressBack();
            game().seconds(0.6);
            tap("heartsClicked");
            awaitScreen("NoMoreHeartsScreen");
            pressBack();
            awaitMap();
        }
        // The cake's ambient gears play a sound at random gaps of 5 to 10 seconds, alive while it plays: count at
        // the quietest moment of a stretch longer than any gap.
        int objects = game().objects();
        // The condition never holds, so this runs for the full 11 seconds and keeps the lowest
        // count seen.
        game().runUntil(
            [&] {
                objects = std::min(objects, game().objects());
                return false;
            },
            11);
        // Takes out the recorded sounds and events before measuring, or the record of 50 rounds
        // would pass for growth of the game.
        game().takeSounds();
        game().takeEvents();
        const struct mallinfo2 heap = mallinfo2();
        // glibc counts large blocks, which it maps directly, in hblkhd and not in uordblks, so the
        // sum is needed.
        return Footprint{objects, heap.uordblks + heap.hblkhd};
    };

    shortenLevelTwo(1, 2);
    startOnMapAfter(2);
    // The first eight rounds fill whatever is loaded once and kept, so that it is part of the
    // baseline.
    const Footprint warm = afterRounds(8);
    const Footprint later = afterRounds(50);
    RecordProperty("objects", later.objects);
    // The subtraction is unsigned and wraps if the heap has shrunk; the cast brings back a small
    // negative number, such as -100.
    RecordProperty("heap_growth", static_cast<int>(later.bytes - warm.bytes));
    EXPECT_EQ(later.objects, warm.objects);
    // The slack is for the log, and for the unsent reports, which are still filling up to their cap.
    EXPECT_LT(later.bytes, warm.bytes + 512 * 1024);
}

} // namespace
} // namespace game
