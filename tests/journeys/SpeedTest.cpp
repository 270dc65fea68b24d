/*
 * Holds the game to limits on store writes and draw calls, using counters that the host keeps.
 * Each test brings the game to a known screen, notes a counter or watches it while frames run, and
 * compares. The counts do not depend on how fast the machine is.
 */
#include "host/gpu/Display.h"
#include "host/runtime/Stores.h"
#include "support/LoopFixture.h"

namespace game {
namespace {

class Speed : public support::LoopFixture {};
INSTANTIATE_TEST_SUITE_P(Skins, Speed, support::bothSkins);

TEST_P(Speed, AnIdleScreenWritesNothingToTheStore) {
    const auto idleOn = [&](std::string_view screen) {
        awaitScreen(screen);
        // Twenty seconds let the writes that come with arriving finish; the ninety after that must
        // add none.
        game().seconds(20);
        const auto writes = game().host().stores().writes();
        game().seconds(90);
        EXPECT_EQ(drive::currentScreen(), screen);
        EXPECT_EQ(game().host().stores().writes(), writes) << screen;
    };

    shortenLevelTwo(999, 1);
    launch();
    idleOn("MainScreen");
    startOnMapAfter(1);
    idleOn("MapScreen");
    openNewestLevel();
    idleOn("LevelInfoScreen");
    tap("ButtonNavPlaySmall");
    idleOn("GameScreen");

    // From here on a heart is on its way back, and the clock that counts to it is running.
    const auto writesBeforeTheLoss = game().host().stores().writes();
    drive::Player(game(), drive::Skill::skilled()).playLevel();
    tap("giveupButtonClicked");
    idleOn("ResultsScreen");
    // The loss has to be written, which also proves that the counter moves and that the equal
    // counts above mean something.
    EXPECT_GT(game().host().stores().writes(), writesBeforeTheLoss);
    pressBack();
    idleOn("MapScreen");
}

TEST_P(Speed, OpeningALevelWritesTheNewPowerupCountsInOneStoreWrite) {
    launch();
    startOnMapAfter(1);
    openNewestLevel();
    awaitScreen("LevelInfoScreen");
    game().seconds(2);
    const auto writes = game().host().stores().writes();
    std::optional<int> writesAsItOpened;
    const host::Connection watching = game().host().betweenFrames.connect([&] {
        // Only the first frame that shows the screen is noted. The count must be unchanged there
        // and one higher a frame later, so the write comes after the level is built.
        if (!writesAsItOpened && drive::currentScreen() == "GameScreen") {
            writesAsItOpened = game().host().stores().writes();
        }
    });
    tap("ButtonNavPlaySmall");
    awaitScreen("GameScreen");
    game().frames(1);
    EXPECT_EQ(writesAsItOpened, writes) << "the frame that builds the level waits for no disk";
    EXPECT_EQ(game().host().stores().writes(), writes + 1);
}

TEST_P(Speed, OpeningALevelsSheetSavesTheChosenLevelInOneStoreWrite) {
    startOnMapAfter(2);
    for (const int place : {0, 1}) {
        // Counted afresh for each level, so writes made while going back to the map do not matter.
        const auto writes = game().host().stores().writes();
        openLevel(place);
        EXPECT_EQ(game().host().stores().writes(), writes + 1) << place;
        // Only what reached the file is left.
        game().host().stores().revert(game::blob().dataID());
        EXPECT_EQ(game::blob().data().get("selectedLevel").toString(), std::to_string(place + 1)) << place;
        pressBack();
        awaitMap();
    }
}

TEST_P(Speed, TheBusiestFrameOfACascadeTakesAtMostFortyDrawCalls) {
    std::string goals;
    // Thirty goals share types 0, 1 and 2, ten to each, while the board also deals type 3, which
    // no goal asks for.
    for (int goal = 0; goal < 30; ++goal) {
        goals += fmt::format(R"(<objective type="health" tile_type="{}" amount="4"/>)", goal % 3);
    }
    replaceLevelTwo(R"(<grid_layout id="7x7"/><tile_types>0,1,2,3</tile_types><scores>1,2,3</scores>
        <objectives type="list" moves="9" shown="3">)" +
                    goals + "</objectives>");
    options.draws = true;
    options.launch.stageSize = {320, 568};
    startLevel("2");

    int most = 0;
    drive::Player(game(), drive::Skill::skilled()).move();
    ASSERT_TRUE(game().runUntil([&] {
        // Keeps the highest count seen until the board is idle again.
        most = std::max(most, game().host().gpu().drawCalls());
        return drive::logicState() == "idle";
    }));
    EXPECT_GT(play().score, 0);
    // The lower limit fails the test if hardly anything was drawn, when the upper one would pass
    // for nothing.
    EXPECT_THAT(most, testing::AllOf(testing::Gt(5), testing::Le(40)));
}

} // namespace
} // namespace game
