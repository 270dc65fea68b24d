/*
 * Runs the title screen through its intro, skip, menu and unsupported-device paths, and the ad
 * screen through its two ways out. The title tests launch a skin, wait for the skip prompt and
 * then watch sounds, texts and the play button as game time is stepped on. The ad tests detach the
 * ad plugin and send its messages themselves. Sounds and events are drained when taken, so each
 * check sees just what came after the last take.
 */
#include "game/User.h"
#include "game/gui/ad/AdScreen.h"
#include "game/gui/main/MainScreen.h"
#include "game/gui/main/MainScreenNavigation.h"
#include "game/gui/splashA/SplashAScreen.h"
#include "lumenkit/core/lkFlow.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/chartboost/lkChartBoostPlugin.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr Point middle{320, 400};

class Title : public support::GameFixture {
protected:
    // The skin has to be set before launch. Sounds made up to the prompt are thrown away, so a
    // test hears only the intro.
    void launchToIntro(const char* skin = "dragon") {
        options.launch.settings["skin"] = skin;
        launch();
        awaitText("Tap anywhere to skip");
        game().takeSounds();
    }
    static bool playAllowed() { return drive::Session::findTarget("mainPlayClicked").has_value(); }
};

TEST_F(Title, theDragonIntroSoundsItsCuesAndLeadsToTheMenu) {
    launchToIntro();
    EXPECT_TRUE(showsText("LOADING 100%"));
    ASSERT_TRUE(game().runUntil(playAllowed, 12));

    EXPECT_THAT(game().takeSounds(),
                IsSupersetOf({"ImpRegularRun_01", "implol07", "implol04", "dragonWake", "regularFlame", "idle1"}));
    // The legal notice is the one text left: the loading line and the skip prompt must both be
    // gone.
    EXPECT_THAT(drive::texts(), ElementsAre(setting("legalNotice")));

    // The end of the clip announces the end once more, and the menu is not built twice.
    game().seconds(4);
    EXPECT_EQ(std::ranges::count(drive::targets(), "mainPlayClicked", &drive::Target::action), 1);
}

TEST_F(Title, theCakeIntroSoundsItsCuesAndLeadsToTheMenu) {
    launchToIntro("cake");
    ASSERT_TRUE(game().runUntil(playAllowed, 20));
    // One more second, so that cues sounding just after the play button appears are collected too.
    game().seconds(1);
    EXPECT_THAT(game().takeSounds(), IsSupersetOf({"happy1", "victory3", "lever2", "powerupActivation", "lever1"}));
}

TEST_F(Title, aSkippedIntroFallsSilent) {
    // Before the intro has started, and while the goblins are running.
    for (const double wait : {0.0, 1.5}) {
        launchToIntro();
        game().seconds(wait);
        // Ties each wait to its case: nothing has sounded at 0 s, while at 1.5 s the skip cuts
        // into an intro that is already heard.
        EXPECT_EQ(game().takeSounds().empty(), wait == 0);
        game().tap(middle);
        // Drops whatever the tap itself sounded. The 12 s that follow are as long as the whole
        // dragon intro is given above, so a cue left scheduled would be heard.
        game().takeSounds();
        game().seconds(12);
        EXPECT_THAT(game().takeSounds(), IsEmpty()) << "skipped after " << wait;
        EXPECT_TRUE(playAllowed());
    }
}

TEST_F(Title, playWaitsUntilItCanBeSeen) {
    // Brackets the moment from both sides: after the skip, the dragon's button is missing at 0.3 s
    // and there at 0.6 s, the cake's missing at 2.8 s and there at 3.1 s.
    for (const auto& [skin, seconds] : {std::pair{"dragon", 0.5}, {"cake", 3.0}}) {
        launchToIntro(skin);
        game().tap(middle);
        game().seconds(seconds - 0.2);
        EXPECT_FALSE(playAllowed()) << skin;
        game().seconds(0.3);
        EXPECT_TRUE(playAllowed()) << skin;
    }
}

TEST_F(Title, runsItsStagesAsStatesBesideTheBackdrop) {
    launchToIntro();
    // A cast to a reference throws if another screen is current. The same screen object is used
    // after the tap, as the skip changes a state and not the screen.
    auto& title = dynamic_cast<MainScreen&>(*lk::flow().currentScreen());
    EXPECT_EQ(title.currentState("default"), "common");
    EXPECT_EQ(title.currentState("other_states"), "intro");
    game().tap(middle);
    EXPECT_EQ(title.currentState("default"), "common");
    EXPECT_EQ(title.currentState("other_states"), "menu");
    ASSERT_THAT(onScreen<MainScreenNavigation>(title), SizeIs(1));
    EXPECT_EQ(onScreen<MainScreenNavigation>(title)[0]->currentState("nav_group"), "notauthed");
}

// The verdict comes after launch, while the title is already starting. Five seconds later the
// message must still be the only text, so the intro may not go on over it.
TEST_F(Title, anUnsupportedDeviceIsToldSo) {
    launch();
    lk::platform().setPerformance(lkPlatform::NOT_SUPPORTED);
    awaitText("Sorry!\nDevice Not Supported\nSee App Description In Store");
    game().seconds(5);
    EXPECT_THAT(drive::texts(), SizeIs(1));
}

// Nothing is tapped; the splash has to move on by itself.
TEST_F(Title, theSplashGoesOnToTheTitle) {
    startOnMap();
    user().changeScreen<SplashAScreen>();
    awaitScreen("MainScreen");
}

class AdTransit : public support::GameFixture {
protected:
    /// The test speaks for the ad service.
    void arriveWithoutAdService() {
        startOnMap();
        // With the plugin left in place, its own answers could mix with the messages the tests
        // shout.
        lk::singleton<lkChartBoostPlugin>().release();
        game().takeEvents();
        user().changeToAdScreen("close_results");
        game().seconds(0.5);
        // A fatal assertion needs a void function and leaves only this helper, so the calling test
        // runs on after a failure.
        ASSERT_EQ(drive::currentScreen(), "AdScreen");
    }
    // Takes every pending event and keeps the ads, so a second call would not find the same ones
    // again.
    std::vector<drive::Event> adsReported() {
        std::vector<drive::Event> events = game().takeEvents();
        std::erase_if(events, [](const drive::Event& event) { return event.id != "ad_shown"; });
        return events;
    }
};

TEST_F(AdTransit, goesOnWhenNothingAnswers) {
    arriveWithoutAdService();
    game().seconds(2);
    EXPECT_EQ(drive::currentScreen(), "MapScreen");
    EXPECT_THAT(adsReported(), IsEmpty());
}

// Once an ad is showing, neither time nor the back key leaves the screen; only the closing message
// does. The viewing time runs from one message to the other: the five seconds and about 50 ms for
// the frames around them.
TEST_F(AdTransit, waitsForAShownAdAndReportsIt) {
    arriveWithoutAdService();
    shout(msg::adShowed);
    game().seconds(5);
    pressBack();
    EXPECT_EQ(drive::currentScreen(), "AdScreen");

    shout(msg::adClosed);
    game().frames(3);
    EXPECT_EQ(drive::currentScreen(), "MapScreen");
    const std::vector<drive::Event> ads = adsReported();
    ASSERT_THAT(ads, SizeIs(1));
    const host::Value report(ads[0].data);
    EXPECT_EQ(report.get("location").text(), "close_results");
    EXPECT_NEAR(report.get("viewing_duration_ms").number(), 5050, 20);
}

} // namespace
} // namespace game
