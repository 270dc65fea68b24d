#include "game/LoadedGame.h"
#include "game/core/Tutorial.h"
#include "game/gui/map/MapScreen.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/apprater/lkAppRater.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"

namespace {

namespace msg = game::msg;
using game::blob;
using game::gameState;
using game::Globals;
using game::shout;
using game::user;
using host::Record;

constexpr double minute = 60'000;

/// The fields of the last event of that id since the events were last taken.
std::optional<Record> takeEvent(drive::Session& session, std::string_view id) {
    std::optional<Record> found;
    for (const drive::Event& event : session.takeEvents()) {
        if (event.id == id) found = event.data;
    }
    return found;
}

class Hearts : public support::LoadedGame {
protected:
    static void set(int hearts, double minutesToNext) {
        blob().setLives(hearts);
        blob().setHeartRefreshTime(game::lk::wallMs() + minutesToNext * minute);
    }
};

TEST_F(Hearts, MissedOnesAreMadeUpAtOnce) {
    const struct {
        int hearts;
        double minutesToNext;
        int heartsAfter;
        double minutesAfter;
    } cases[] = {{1, -70, 4, 20}, {0, 0, 1, 30}, {3, 10, 3, 10}, {2, 180, 2, 30}};
    for (const auto& [hearts, minutesToNext, heartsAfter, minutesAfter] : cases) {
        set(hearts, minutesToNext);
        game().frames(2);
        EXPECT_EQ(blob().lives(), heartsAfter) << minutesToNext;
        EXPECT_NEAR((blob().heartRefreshTime() - game::lk::wallMs()) / minute, minutesAfter, 0.01) << minutesToNext;
    }

    set(2, -95);
    game().frames(2);
    EXPECT_EQ(blob().lives(), 5);
    EXPECT_EQ(blob().heartRefreshTime(), -1);
}

TEST_F(Hearts, TheNotificationIsDueWithTheLastMissingHeart) {
    const auto delayOnLeaving = [&] {
        game().host().deactivate();
        game().host().activate();
        return takeEvent(game(), "notification_set").value_or(Record()).get("delay_ms");
    };
    EXPECT_TRUE(delayOnLeaving().isNone());
    set(1, 10);
    EXPECT_NEAR(delayOnLeaving().number(), 100 * minute, 1);
    blob().setNotifications(false);
    EXPECT_TRUE(delayOnLeaving().isNone());
}

using Controller = support::LoadedGame;

TEST_F(Controller, AFriendsAsksCountOnceAndEveryGiftCounts) {
    const auto request = [](const char* kind, const char* from) {
        return Record{{"data", kind}, {"from", Record{{"id", from}}}};
    };
    shout(msg::facebookAppRequests, host::List{request("ask", "1"), request("ask", "1"), request("ask", "2"),
                                               request("gift", "1"), request("gift", "1"), request("spam", "3")});
    EXPECT_EQ(user().unreadMessageCount(), 4);
}

TEST_F(Controller, ARatingAnswerIsReportedWithItsMoment) {
    shout(msg::rateAppOpportunity, "first_pinch");
    shout(msg::appRaterDeclined);
    const Record event = takeEvent(game(), "rate_offer").value();
    EXPECT_EQ(event.get("response").text(), "declined");
    EXPECT_EQ(event.get("moment").text(), "first_pinch");
    EXPECT_FALSE(blob().offerRate("second_pinch"));
}

TEST_F(Controller, TheBackKeyPrefersThePopupsActionWhileThatLives) {
    std::string performed;
    const auto noting = [&](char letter) {
        return &game::lk::create<game::lkAction>().pushScript([&performed, letter](game::lkAction&) {
            performed += letter;
            return host::Value();
        });
    };
    shout(msg::setBackAction, noting('s'));
    pressBack();
    shout(msg::setBackSubAction);
    pressBack();
    game::lkAction* popup = noting('p');
    shout(msg::setBackSubAction, popup);
    pressBack();
    popup->release();
    pressBack();
    EXPECT_EQ(performed, "sps");
}

TEST_F(Controller, OnlyTheVeryFirstPlayGoesStraightToTheMap) {
    for (const bool first : {true, false}) {
        if (!first) load();
        tap("mainPlayClicked");
        bool passedTheAd = false;
        ASSERT_TRUE(game().runUntil([&] {
            passedTheAd |= drive::currentScreen() == "AdScreen";
            return drive::currentScreen() == "MapScreen";
        }));
        EXPECT_EQ(passedTheAd, !first);
    }
}

TEST_F(Controller, ANewScreenTakesInputWhateverTheLastOneRefused) {
    user().setDefaultPermission(false);
    user().disallowFlag(Globals::ACTION_FLAG_MENU);
    user().changeScreen<game::MapScreen>();
    tap("SettingsButton");
}

class Turns : public support::GameFixture {
protected:
    static bool permits(std::string_view flag) { return user().permits("", flag, ""); }
    static void arm(std::string_view id) {
        game::lk::create<game::lkAction>().setupCallback("activatePowerup").perform(Record{{"powerupID", id}});
    }
};

TEST_F(Turns, AWinIsWorthAtLeastOneStarAndNoHeart) {
    startLevel("2");
    const std::vector<double> goals = gameState().starScores;
    user().startTurn();
    user().win();
    EXPECT_EQ(blob().levelHighScore("2"), goals[0]);
    EXPECT_EQ(gameState().starsAchieved, 1);
    EXPECT_FALSE(blob().isLifeOnTheLine());

    gameState().currentScore = goals[1];
    user().win();
    EXPECT_EQ(gameState().starsAchieved, 2);
    EXPECT_EQ(blob().lives(), 5);
}

TEST_F(Turns, QuittingCostsAHeartOnlyAfterACountedMove) {
    for (const bool counted : {false, true}) {
        startLevel("2");
        const int moves = play().moves;
        user().setDisableTurnCounter(!counted);
        user().startTurn();
        user().endTurn();
        EXPECT_EQ(play().moves, counted ? moves - 1 : moves);

        pressBack();
        tap("quitButtonClicked");
        awaitScreen(counted ? "ResultsScreen" : "MapScreen");
        EXPECT_EQ(blob().lives(), counted ? 4 : 5);
        EXPECT_EQ(takeEvent(game(), "level_result").has_value(), counted);
        EXPECT_FALSE(user().disableTurnCounter());
    }
}

TEST_F(Turns, OnlyAShieldGoalLosesItsProgressBetweenTurns) {
    replaceLevelTwo(R"(<grid_layout id="3x3"/><tile_types>0,1,2</tile_types><scores>1,2,3</scores>
        <objectives type="list" moves="5" shown="2"><objective type="shield" tile_type="0" amount="6"/>
        <objective type="health" tile_type="1" amount="6"/></objectives>)");
    startLevel("2");
    for (const auto& goal : gameState().objectives) goal->progress = 3;
    user().endTurn();
    EXPECT_EQ(play().goals[0].progress, 0);
    EXPECT_EQ(play().goals[1].progress, 3);
}

TEST_F(Turns, ALevelWonByTheGoalPowerupCanNeitherBeQuitNorTouched) {
    replaceLevelTwo(R"(<grid_layout id="3x3"/><tile_types>0,1,2</tile_types><scores>1,2,3</scores>
        <objectives type="list" moves="3" shown="1"><objective type="health" tile_type="0" amount="6"/></objectives>)");
    startLevel("2");
    blob().addConsumable("powerup2", 2);
    arm("powerup2");
    tap("objectiveClicked");
    ASSERT_TRUE(game().runUntil([&] {
        if (!drive::play()) return true;
        EXPECT_FALSE(permits(Globals::ACTION_FLAG_MENU) || permits(Globals::ACTION_FLAG_TILE)) << drive::logicState();
        return HasFailure();
    }));
    EXPECT_TRUE(drive::lastResult().won);
    EXPECT_EQ(gameState().turnsTaken, 0);
    EXPECT_EQ(gameState().sessionStats.turns_bonused, 3);
    EXPECT_EQ(gameState().sessionStats.total_powerups_used, 1);
    EXPECT_EQ(blob().consumableCount("powerup2"), 1);
}

TEST_F(Turns, AWinByAnOrdinaryMoveRefusesTheTiles) {
    startLevel("2");
    user().startTurn();
    gameState().objectives.clear();
    user().endTurn();
    EXPECT_TRUE(gameState().feverTime);
    EXPECT_FALSE(permits(Globals::ACTION_FLAG_TILE));
}

TEST_F(Turns, TheAvatarsPowerupWorksOnceALevelAndSpendsNoCharge) {
    for (int round = 0; round < 2; ++round) {
        startLevel("20");
        EXPECT_EQ(user().powerupCount("avatarPowerup1"), 1);
        arm("avatarPowerup1");
        game().frames(3);
        game().tap(play().center({2, 2}));
        EXPECT_EQ(user().powerupCount("avatarPowerup1"), 0);
        EXPECT_EQ(gameState().sessionStats.total_powerups_used, 0);
    }
}

TEST_F(Turns, APowerupsTutorialRunsOnlyUntilItsFirstChargeIsReceived) {
    options.launch.parameters["level"] = "9";
    for (const bool firstTime : {true, false}) {
        launch();
        awaitScreen("GameScreen");
        EXPECT_EQ(game::tutorial().currentTutorial() != nullptr, firstTime);
        blob().addConsumable("powerup1", 1);
        blob().useConsumable("powerup1");
    }
}

} // namespace
