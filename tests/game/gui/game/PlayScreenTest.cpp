#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GameStars.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/fx/FXColorBurst.h"
#include "game/models/GameState.h"
#include "host/runtime/Stage.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/lkScene.h"
#include "support/GameFixture.h"

namespace {

using testing::Contains;

struct PlayScreen : support::SkinFixture {
    void startOn(std::string_view layout, int moves = 5) {
        replaceLevelTwo(fmt::format(R"({}<tile_types>0,1,2,3</tile_types><scores>100,200,300</scores>
            <objectives type="list" moves="{}" shown="1"><objective type="health" tile_type="0" amount="90"/></objectives>)",
                                    layout, moves));
        startLevel("2");
    }

    static std::vector<host::Rect> targetAreas() {
        std::vector<host::Rect> areas;
        for (const drive::Target& target : drive::targets()) areas.push_back(target.area);
        return areas;
    }
};

TEST_P(PlayScreen, InputOpensOnlyAfterTheCallToActionAndTheWalk) {
    options.launch.parameters["level"] = "2";
    launch();
    awaitText("Level 2");
    EXPECT_FALSE(play().tilesTakeInput);
    tap("tutThingClicked");
    game().seconds(0.6);
    EXPECT_EQ(play().stage, "intro");
    EXPECT_FALSE(play().tilesTakeInput);
    ASSERT_TRUE(game().runUntil([] { return play().stage == "game"; }));
    EXPECT_TRUE(play().tilesTakeInput);
}

TEST_P(PlayScreen, ALayoutPassChangesNothingTheSecondTime) {
    options.launch.stageSize = {640, 960};
    startLevel("2");
    const auto areas = targetAreas();
    const auto cells = play().cells;
    lumenkit::lk::flow().currentScreen()->refreshLayout();
    EXPECT_EQ(targetAreas(), areas);
    EXPECT_EQ(play().cells, cells);
}

TEST_P(PlayScreen, AFullScoreBarStaysOnTheScreen) {
    startLevel("2");
    auto& bar = *onScreen<game::GameStars>().at(0);
    bar.setProgress(game::gameState().starScores.back() * 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (const lumenkit::lkGpuSpriteNode* picture : onScreen<lumenkit::lkGpuSpriteNode>(bar)) {
            const host::Rect bounds = picture->content()->boundsIn(nullptr);
            EXPECT_GE(bounds.x, -0.01);
            EXPECT_LE(bounds.right(), lumenkit::lk::scene().width() + 0.01);
        }
        lumenkit::lk::flow().currentScreen()->refreshLayout();
    }
}

TEST_P(PlayScreen, AHoleTakesNoSwapAndTheBonusAimsAtNeitherAHoleNorACorner) {
    startOn("<grid_layout><row>1,1,1</row><row>0,0,1</row></grid_layout>");
    const drive::Play before = play();
    game().drag({{0, 0}, {0, 1}});
    EXPECT_EQ(play().board, before.board);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(&game::board().selectFeverTimeTarget(), &game::tileAt({1, 0}));
}

TEST_P(PlayScreen, ATileThatATutorialOpenedStillYieldsToAPopup) {
    startLevel("2");
    for (const game::Cell cell : game::gameState().grid.cells()) game::tileAt(cell).tutorialOverride();
    tap("pauseButtonClicked");
    game().seconds(1);
    const drive::Play before = play();
    EXPECT_FALSE(before.tilesTakeInput);
    game().drag({{0, 2}, {1, 2}, {2, 2}}); // beneath the popup
    EXPECT_EQ(play().board, before.board);
    EXPECT_EQ(play().moves, before.moves);
}

TEST_P(PlayScreen, AnEffectComesBackOncePerPlayAndIsTheNextHandedOut) {
    startLevel("2");
    auto& burst = game::fx().getEffect<game::FXChangeColor>();
    burst.play(2);
    game().seconds(2);
    EXPECT_EQ(&game::fx().getEffect<game::FXChangeColor>(), &burst);
    EXPECT_NE(&game::fx().getEffect<game::FXChangeColor>(), &burst);
}

TEST_P(PlayScreen, QuittingCostsAHeartOnlyAfterAMove) {
    startLevel("2");
    pressBack();
    game().seconds(1);
    pressBack(); // resumes
    tap("pauseButtonClicked");
    tap("quitButtonClicked");
    awaitScreen("MapScreen");
    EXPECT_EQ(drive::hearts(), 5);

    startOn(R"(<grid_layout rows="4" cols="4"/>)");
    drive::Player(game(), drive::Skill::skilled()).move();
    tap("pauseButtonClicked");
    tap("quitButtonClicked");
    awaitScreen("ResultsScreen");
    EXPECT_EQ(drive::hearts(), 4);
}

TEST_P(PlayScreen, OutOfMovesTheBackKeyGivesUp) {
    startOn(R"(<grid_layout rows="4" cols="4"/>)", 1);
    drive::Player(game(), drive::Skill::skilled()).move();
    awaitText("Remaining Goals: 1");
    EXPECT_FALSE(play().tilesTakeInput);
    pressBack();
    awaitScreen("ResultsScreen");
    EXPECT_FALSE(drive::lastResult().won);
}

TEST_P(PlayScreen, APowerupButtonExplainsArmsOrDisarms) {
    startLevel("2");
    tap("showPowerupInfo");
    awaitText("This powerup is locked until level 17");
    tap("closeButtonClicked");

    game::blob().addConsumable("powerup1", 3);
    lumenkit::shout(game::msg::updateSpecificPowerupCharge, "powerup1");
    tap("activatePowerup");
    EXPECT_EQ(play().logic, "powerup");
    EXPECT_FALSE(drive::Session::findTarget("showPowerupInfo"));
    awaitText(game::copy("powerup1_purchase_desc"));

    tap("deactivatePowerup");
    EXPECT_EQ(play().logic, "idle");
    EXPECT_FALSE(showsText(game::copy("powerup1_purchase_desc")));
    game().seconds(1);
    EXPECT_THAT(drive::texts(), Contains("3"));
}

INSTANTIATE_TEST_SUITE_P(Skins, PlayScreen, support::bothSkins);

} // namespace
