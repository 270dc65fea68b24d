/*
 * Drives the level sheet, the avatar popup and carousel, and the results screen through real taps
 * and swipes in both skins. The fixture's helpers bring the game to a map or level, while
 * showResults jumps straight to the results with a chosen map, level and outcome. Checks then read
 * the shown texts, the node geometry and the saved blob, so a test can tell what is displayed from
 * what is stored.
 */
#include "game/User.h"
#include "game/gui/avatars/AvatarDescriptionPopup.h"
#include "game/gui/levelinfo/LevelInfoStarScores.h"
#include "game/gui/levelinfo/LevelInfoStarScoresBar.h"
#include "game/gui/map/MapScreen.h"
#include "game/gui/results/ResultsScreen.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "support/LoopFixture.h"

namespace game {
namespace {

class LevelScreens : public support::LoopFixture {
protected:
    // Map, level and outcome must be set before the screen change, since the results screen is
    // made from them.
    void showResults(std::string_view map, std::string_view level, int won = 1) {
        blob().setSelectedMap(map);
        blob().setSelectedLevel(level);
        gameState().won = won;
        // The half point shows that the fraction is dropped: the screen reads 1,234.
        gameState().currentScore = 1234.5;
        user().changeScreen<ResultsScreen>();
    }

    /// The best score, the bar and the next star, without the gaps between them.
    static void expectScoresHeight(double nextStar) {
        // at(0) throws when no such widget is on screen, so a sheet that failed to open ends the
        // test here.
        LevelInfoStarScores& scores = *onScreen<LevelInfoStarScores>().at(0);
        const double bar = scores.creations<LevelInfoStarScoresBar>().at(0)->frame().height();
        EXPECT_DOUBLE_EQ(scores.frame().height(), 58 + bar + nextStar);
    }
};
INSTANTIATE_TEST_SUITE_P(Skins, LevelScreens, support::bothSkins);

TEST_P(LevelScreens, AScoreAtAThresholdCountsThatStar) {
    startOnMapAfter(1);
    openLevel(0);
    EXPECT_THAT(drive::texts(), testing::IsSupersetOf({"High Score: 1,050", "Next Star: 1,200"}));
    // The next star takes 36 for its line and 6 more, so the height is 58 + bar + 42; without a
    // next star that part is 0.
    expectScoresHeight(36 + 6);

    // Exactly the threshold, not one above it. The sheet is closed and opened again so that it is
    // built from the new score.
    blob().setLevelHighScore("1", 1200);
    pressBack();
    awaitMap();
    openLevel(0);
    EXPECT_FALSE(showsText("Next Star"));
    expectScoresHeight(0);
}

TEST_P(LevelScreens, OnlyCurlysDescriptionStartsHigherInTheDragonSkin) {
    // With a title 100 high, the description starts 93 below the title's top for avatar3 in both
    // skins, but 70 below it for avatar4 in the dragon skin.
    for (const auto& [avatar, dragonShare] : {std::pair{"avatar3", 0.93}, {"avatar4", 0.7}}) {
        startOnMap();
        blob().setSelectedAvatar(avatar);
        openNewestLevel();
        tap("selectedAvatarClicked");
        AvatarDescriptionPopup& popup = *onScreen<AvatarDescriptionPopup>().at(0);
        // The description is made first, then the title.
        const std::vector<lkGpuTextNode*> texts = popup.creations<lkGpuTextNode>();
        ASSERT_EQ(texts.size(), 2);
        const lkGpuTextNode& title = *texts[1];
        EXPECT_EQ(title.text(), copy(std::string(avatar) + "_purchase_desc_title"));
        const double share = isDragonSkin() ? dragonShare : 0.93;
        EXPECT_NEAR(texts[0]->y(), title.y() + share * title.height(), 1e-9) << avatar;
    }
}

TEST_P(LevelScreens, TheCarouselWrapsAroundAndSavesEveryStep) {
    startOnMap();
    openNewestLevel();
    const std::string first = blob().currentAvatar();
    const std::vector<std::string> firstTexts = drive::texts();
    // The height of the portrait row, read from the tap target because the skins may place it
    // differently.
    const double row = game().findTarget("selectedAvatarClicked")->area.center().y;

    tap("leftAvatarClicked");
    const std::string previous = blob().currentAvatar();
    EXPECT_NE(previous, first);
    EXPECT_NE(drive::texts(), firstTexts);
    tap("ButtonArrowNextSmall");
    EXPECT_EQ(blob().currentAvatar(), first);

    // A swipe that stays on one portrait is still one step.
    swipe({260, row}, 130);
    EXPECT_EQ(blob().currentAvatar(), previous);
    // Long enough for a step, but at a height of 60 it runs outside the portrait row and must
    // change nothing.
    swipe({500, 60}, -300);
    EXPECT_EQ(blob().currentAvatar(), previous);

    startOnMap();
    openNewestLevel();
    EXPECT_EQ(blob().currentAvatar(), previous);
}

TEST_P(LevelScreens, NextCrossesToTheFollowingMapAndEndsOnComingSoon) {
    startLevel("2");
    // Level 8 closes map 1 and level 96 closes map 12, at eight levels a map, so Next has to
    // change the map as well.
    showResults("1", "8");
    game().seconds(1.1);
    EXPECT_TRUE(showsText("Score: 1,234"));
    tap("ButtonNavNext");
    awaitText("Level 9");
    EXPECT_EQ(blob().selectedMap(), "2");

    showResults("12", "96");
    tap("ButtonNavNext");
    awaitText("13 / 13");
}

TEST_P(LevelScreens, OnlyAWinOfAHardLevelOffersTheRating) {
    startLevel("2");
    const std::string offer = copy("rate_message");
    // Each pair lacks one condition: level 14 is won but gives no offer, level 13 gives one but is
    // lost here.
    for (const auto& [level, won] : {std::pair{"14", 1}, {"13", 0}}) {
        showResults("2", level, won);
        game().seconds(1);
        EXPECT_FALSE(showsText(offer)) << level;
        // Going back to the map makes the next results screen a new one.
        user().changeScreen<MapScreen>();
    }
    showResults("2", "13");
    awaitText(offer);
}

} // namespace
} // namespace game
