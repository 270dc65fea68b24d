/*
 * Plays several accounts against the local server and checks what each sees of the others' scores
 * on the map and in a level's ranking strip. Scores travel through the cloud, so a test waits for
 * one player's upload before it opens the game as the next. Other tests sign in from the strip and
 * from the powerup offer, with failures on the way.
 */
#include "game/gui/map/LevelNodeWidget.h"
#include "game/gui/social/FriendScoreWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "support/SocialFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Friends : public support::SocialFixture {
protected:
    /// Taps the node of that level on the first page.
    void openLevel(std::size_t number) {
        await([] { return drive::Session::findTarget("levelNodeClicked").has_value(); });
        game().seconds(3);
        auto nodes = drive::targets();
        // Other targets are dropped so that the index follows the level nodes alone: level 1 is
        // entry 0. A level that is not on the page makes at throw.
        std::erase_if(nodes, [](const drive::Target& target) { return target.action != "levelNodeClicked"; });
        game().tap(nodes.at(number - 1).area.center());
        awaitScreen("LevelInfoScreen");
    }

    /// The strip from the left, each cell as "rank score".
    static Texts ranking() {
        Texts cells;
        for (const lkWidget* widget : onScreen<lkWidget>()) {
            if (widget->is<FriendEllipses>()) cells.emplace_back("...");
            if (!widget->is<FriendScoreWidget>()) continue;
            // The first text of a cell is its rank and the second its score.
            const auto texts = widget->creations<lkGpuTextNode>();
            cells.push_back(texts.at(0)->text() + " " + texts.at(1)->text());
        }
        return cells;
    }

    void openOffer() {
        options.launch.parameters["level"] = "9";
        launch();
        awaitText("Earn 5 extra powerups");
    }
};

TEST_P(Friends, TwoPlayersSeeEachOtherOnTheMapAndInTheRanking) {
    const Account bob = server.signUp("Bob");
    openMapAs("Ann");
    blob().setLevelHighScore("1", 1500);
    blob().setLevelHighScore("2", 900);
    // The list is one longer than the highest level scored: levels 1 and 2 make three entries, and
    // Bob's level 1 below makes two. Bob's game can show only what has been uploaded by then.
    await([&] { return cloudRecord(ann).get("highScores").list().size() == 3; });

    openMapAs("Bob");
    await([] { return faces().size() == 2; });
    const auto nodes = onScreen<LevelNodeWidget>();
    // Bob has no scores and stands on level 1. Ann has finished levels 1 and 2 and stands on level
    // 3, which is node index 2.
    EXPECT_EQ(onScreen<ProfilePicture>(*nodes.at(0)).at(0)->facebookID(), bob.id);
    EXPECT_EQ(onScreen<ProfilePicture>(*nodes.at(2)).at(0)->facebookID(), ann.id);
    openLevel(1);
    EXPECT_THAT(ranking(), ElementsAre("1st 1,500"));
    blob().setLevelHighScore("1", 24000);
    await([&] { return cloudRecord(bob).get("highScores").list().size() == 2; });

    openMapAs("Ann");
    await([] { return faces().size() == 2; });
    openLevel(1);
    EXPECT_THAT(ranking(), ElementsAre("1st 24,000", "2nd 1,500"));
    EXPECT_THAT(faces(), ElementsAre(bob.id, ann.id));
}

TEST_P(Friends, TheRankingAlwaysShowsThePlayerWhoWinsTies) {
    // Signed up out of order, so that only sorting by score gives the order below. Ann has no
    // score yet, and the strip's five cells leave out the 100.
    for (const int score : {600, 100, 500, 200, 400, 300})
        uploadScores(server.signUp(fmt::format("P{}", score)), {score});
    openMapAs("Ann");
    openLevel(1);
    EXPECT_THAT(ranking(), ElementsAre("1st 600", "2nd 500", "3rd 400", "4th 300", "5th 200"));

    struct Case {
        int score;
        Texts cells;
        // Index among the pictures on screen. The "..." cell has none, so with 50 points Ann is in
        // the fifth cell but has picture 3.
        std::size_t ownFace;
    };
    // 199 beats only the 100 and comes 6th, beyond the five cells, so the gap takes the fourth
    // place. 200 ties with a friend, and Ann gets the 5th cell while the friend drops out.
    for (const Case& c : {Case{50, {"1st 600", "2nd 500", "3rd 400", "...", "7th 50"}, 3},
                          Case{199, {"1st 600", "2nd 500", "3rd 400", "...", "6th 199"}, 3},
                          Case{200, {"1st 600", "2nd 500", "3rd 400", "4th 300", "5th 200"}, 4},
                          Case{601, {"1st 601", "2nd 600", "3rd 500", "4th 400", "5th 300"}, 0}}) {
        blob().setLevelHighScore("1", c.score);
        shout(msg::floxFriendsRefreshed);
        EXPECT_EQ(ranking(), c.cells);
        EXPECT_EQ(onScreen<ProfilePicture>().at(c.ownFace)->facebookID(), ann.id);
    }
}

TEST_P(Friends, TheStripKeepsItsConnectButtonUntilThePopupClosesOnASignIn) {
    uploadScores(server.signUp("Bob"), {700});
    openMapAs("Ann", false);
    openLevel(1);
    shout(msg::floxFriendsRefreshed);
    EXPECT_THAT(ranking(), ElementsAre("ME 0"));

    tap("socialConnectClicked");
    support::fillInSignIn(stage(), "Ann", support::LocalServices::password);
    awaitText("Connected to Facebook!");
    game().seconds(1);
    // While the popup is open the strip has no score cells, although the sign-in is done; closing
    // the popup fills it.
    EXPECT_THAT(ranking(), IsEmpty());
    tap("closeButtonClicked");
    EXPECT_THAT(ranking(), ElementsAre("1st 700"));
}

TEST_P(Friends, APictureThatCannotBeHadLeavesThePlaceholder) {
    uploadScores(server.signUp("Bob"), {700});
    server.answer("picture.png", {.body = "not a picture"});
    openMapAs("Ann");
    openLevel(1);
    game().seconds(1);
    // Each also holds for an empty list, so the first condition makes sure that an error was
    // reported at all.
    EXPECT_THAT(game().takeErrors(),
                testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::HasSubstr("picture.png"))));
    EXPECT_THAT(ranking(), ElementsAre("1st 700"));
    EXPECT_THAT(faces(), IsEmpty());
}

TEST_P(Friends, WithoutAServerTheSignInFailsAndCanBeClosed) {
    options.launch.settings["socialUrl"] = "";
    openMapAs("Ann", false);
    openLevel(1);
    tap("socialConnectClicked");
    awaitText("Connection failed");
    tap("closeButtonClicked");
    EXPECT_THAT(ranking(), ElementsAre("ME 0"));
    pressBack();
    awaitMap();
}

TEST_P(Friends, SigningInFromTheOfferClosesBothPopupsAndDoublesTheCharges) {
    openOffer();
    tap("connectClicked");
    support::clickText(stage(), "Cancel");
    awaitText("Connection failed");
    EXPECT_FALSE(drive::Session::findTarget("connectClicked"));
    EXPECT_FALSE(drive::Session::findTarget("noClicked"));
    tap("closeButtonClicked");
    // With the failure popup closed, the offer is back and still keeps the tiles from taking
    // input.
    EXPECT_FALSE(play().tilesTakeInput);

    tap("connectClicked");
    support::fillInSignIn(stage(), "Ann", support::LocalServices::password);
    await([] { return !session().player().isGuest(); });
    game().seconds(1);
    EXPECT_FALSE(showsText("Connect"));
    EXPECT_FALSE(showsText("Earn 5"));
    // Twice the 5 charges that declining the offer gives.
    EXPECT_EQ(blob().consumableCount("powerup1"), 10);
}

TEST_P(Friends, DecliningTheOfferGivesTheUsualCharges) {
    openOffer();
    tap("noClicked");
    game().seconds(1);
    EXPECT_FALSE(showsText("Earn 5"));
    EXPECT_EQ(blob().consumableCount("powerup1"), 5);
}

INSTANTIATE_TEST_SUITE_P(Skins, Friends, support::bothSkins);

} // namespace
} // namespace game
