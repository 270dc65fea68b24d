#include "game/LoadedGame.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"

namespace {

using game::blob;
using game::user;

using Save = support::LoadedGame;

void score(int first, int last) {
    for (int level = first; level <= last; ++level) blob().setLevelHighScore(std::to_string(level), 1);
}

TEST_F(Save, TheNextLevelIsTheFirstWithoutAScore) {
    const auto position = [] { return blob().nextLevel() + " on " + blob().currentMap(); };
    EXPECT_EQ(position(), "1 on 1");
    score(1, 2);
    score(4, 7);
    EXPECT_EQ(position(), "3 on 1");
    EXPECT_TRUE(user().isLevelUnlocked("3"));
    EXPECT_FALSE(user().isLevelUnlocked("10"));
    score(3, 3);
    EXPECT_EQ(position(), "8 on 1");
    score(8, 8);
    EXPECT_EQ(position(), "9 on 2");
    score(9, 96);
    EXPECT_EQ(position(), "96 on 12");
}

TEST_F(Save, TheBestScoreStaysAndSetsTheStars) {
    // Level 1 gives its stars at 900, 1050 and 1200.
    for (const auto& [points, stars] : {std::pair{899.0, 0}, {900, 1}, {1050, 2}, {1199.5, 2}, {1200, 3}, {5, 3}}) {
        blob().setLevelHighScore("1", points);
        EXPECT_EQ(user().getLevelStars("1"), stars) << points;
    }
    load();
    EXPECT_EQ(blob().levelHighScore("1"), 1200);
    EXPECT_EQ(blob().levelHighScore("2"), -1);
    EXPECT_EQ(user().totalStars(), 3);
}

TEST_F(Save, ScoresKeptByLevelNumberOrByLevelIdSurviveAndAreKeptByLevelNumber) {
    const auto record = []() -> game::lkFloxPlayerBase& {
        return game::lk::globals().get<game::lkFloxSession>("floxSession").player();
    };
    const auto scores = [] {
        std::vector<double> scores;
        for (const char* level : {"1", "2", "3", "4", "5"}) scores.push_back(blob().levelHighScore(level));
        return scores;
    };
    // Some earlier builds kept them in a record by level id.
    for (const host::Value& stored : {host::Value(host::List{nullptr, 900, 11000, nullptr, 500}),
                                      host::Value(host::Record{{"1", 900}, {"2", 11000}, {"4", 500}})}) {
        record().set("highScores", stored);
        load();
        EXPECT_THAT(scores(), testing::ElementsAre(900, 11000, -1, 500, -1)) << stored.toString();
        EXPECT_EQ(blob().nextLevel(), "3");
        EXPECT_EQ(user().totalStars(), 3);

        blob().setLevelHighScore("3", 700);
        blob().setLevelHighScore("1", 5);
        load();
        EXPECT_EQ(record().get("highScores"), (host::List{nullptr, 900, 11000, 700, 500})) << stored.toString();
        EXPECT_THAT(scores(), testing::ElementsAre(900, 11000, 700, 500, -1));
        EXPECT_EQ(blob().nextLevel(), "5");
    }
}

TEST_F(Save, APowerupStaysUnlockedWhenItsChargesAreSpent) {
    EXPECT_TRUE(blob().consumableLocked("powerup1"));
    blob().addConsumable("powerup1", 1);
    EXPECT_TRUE(blob().useConsumable("powerup1"));
    EXPECT_FALSE(blob().useConsumable("powerup1"));
    EXPECT_EQ(blob().consumableCount("powerup1"), 0);
    EXPECT_FALSE(blob().consumableLocked("powerup1"));
    EXPECT_TRUE(blob().consumableLocked("powerup2"));
}

TEST_F(Save, MoreChargesSpentThanReceivedAreRepairedOnce) {
    blob().addConsumable("powerup1", 3);
    auto& session = game::lk::globals().get<game::lkFloxSession>("floxSession");
    session.player().set("consumablesUsed", host::Record{{"com.velbrook.bmehd.powerup1", 5}});
    EXPECT_EQ(blob().consumableCount("powerup1"), 0);
    blob().addConsumable("powerup1", 2);
    EXPECT_EQ(blob().consumableCount("powerup1"), 2);
    EXPECT_THAT(game().takeErrors(), testing::ElementsAre(testing::HasSubstr("consumable count mismatch")));
}

TEST_F(Save, EachMomentAsksForARatingOnceAndNoneAfterARefusal) {
    EXPECT_TRUE(blob().offerRate("first_pinch"));
    EXPECT_FALSE(blob().offerRate("second_pinch"));
    blob().laterRateOffer();
    EXPECT_FALSE(blob().offerRate("first_pinch"));
    EXPECT_TRUE(blob().offerRate("second_pinch"));
    blob().declineRateOffer();
    blob().cancelRateOffer();
    EXPECT_FALSE(blob().offerRate("third_pinch"));
}

TEST_F(Save, ValuesThatMakeNoSenseReadAsTheirDefaults) {
    blob().setValue("lives", "many");
    blob().setValue("music", host::List{1});
    blob().setValue("selectedLevel", 7);
    blob().setValue("currentAvatar", "nobody");
    load();
    EXPECT_EQ(blob().lives(), 5);
    EXPECT_TRUE(blob().music());
    EXPECT_EQ(blob().selectedLevel(), "1");
    EXPECT_EQ(blob().currentAvatar(), "avatar3");
}

TEST_F(Save, EachSkinHasItsOwn) {
    blob().setLives(2);
    blob().setLevelHighScore("1", 1000);
    options.launch.settings["skin"] = "cake";
    load();
    EXPECT_EQ(blob().lives(), 5);
    EXPECT_EQ(blob().nextLevel(), "1");
    EXPECT_EQ(blob().currentAvatar(), "avatar1");
    options.launch.settings["skin"] = "dragon";
    load();
    EXPECT_EQ(blob().lives(), 2);
    EXPECT_EQ(blob().nextLevel(), "2");
}

TEST_F(Save, OnlyAStagingBuildDropsAnOldSaveAndOpensEveryLevel) {
    blob().setValue("version", "0.7");
    blob().setLives(2);
    load();
    EXPECT_EQ(blob().lives(), 2);

    options.launch.settings["staging"] = true;
    load();
    EXPECT_EQ(blob().lives(), 5);
    blob().setupPlayer();
    EXPECT_EQ(user().totalStars(), 96);
    EXPECT_EQ(blob().selectedMap(), "12");
}

TEST_F(Save, TheConsoleClearsIt) {
    blob().setLives(1);
    score(1, 9);
    game::lkCommandManager::performCommand("clearblob");
    EXPECT_EQ(blob().lives(), 5);
    EXPECT_EQ(blob().nextLevel(), "1");
}

} // namespace
