/*
 * Plays the game screen under both skins and checks when its tiles take input, how its widgets are
 * laid out, how effects and popups behave and where quitting or running out of moves leads. A test
 * sets its launch options or its own level first, then starts the level. It acts by taps, drags,
 * the back key or messages, and lets game time run with seconds, frames, runUntil or an await call
 * where an animation has to play out. Results are read from play(), called afresh for each check,
 * or from widgets that onScreen finds by type.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GameDisplay.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GameHeader.h"
#include "game/gui/game/GamePowerups.h"
#include "game/gui/game/GameStars.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/fx/FXAvatarBonus.h"
#include "game/gui/game/fx/FXColorBurst.h"
#include "game/gui/game/fx/FXTextBigEffect.h"
#include "game/models/GameState.h"
#include "host/gpu/Container.h"
#include "host/runtime/Stage.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/lkScene.h"
#include "support/GameFixture.h"

namespace {

using testing::Contains;

// Holds the helpers of these tests. startOn swaps the caller's board into level 2 and starts it;
// the layout goes into the level's text as it stands, so it has to be a whole grid_layout element.
// The single goal asks for 90, far beyond the one move that these tests make, so the level is
// still unwon when they check it.
struct PlayScreen : support::SkinFixture {
    void startOn(std::string_view layout, int moves = 5) {
        replaceLevelTwo(fmt::format(R"({}<tile_types>0,1,2,3</tile_types><scores>100,200,300</scores>
            <objectives type="list" moves="{}" shown="1"><objective type="health" tile_type="0" amount="90"/></objectives>)",
                                    layout, moves));
        // The level is started after its text is replaced, so that level 2 comes up with the new
        // board.
        startLevel("2");
    }

    // Gives the areas in the order of the targets, so comparing two results also notices a change
    // of order.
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
    // After 0.6 seconds the call to action has gone but the intro is still running: leaving the
    // first stage must not be enough to open the tiles.
    game().seconds(0.6);
    EXPECT_EQ(play().stage, "intro");
    EXPECT_FALSE(play().tilesTakeInput);
    ASSERT_TRUE(game().runUntil([] { return play().stage == "game"; }));
    EXPECT_TRUE(play().tilesTakeInput);
}

TEST_P(PlayScreen, ATapJustBeforeTheTimeOutSlidesTheCallToActionOutOnce) {
    options.launch.parameters["level"] = "2";
    launch();
    awaitText("Level 2");
    // Drops the sounds made so far, so that the count at the end covers just the call to action's
    // way out.
    game().takeSounds();
    ASSERT_TRUE(game().runUntil([] { return play().stage == "callToAction"; }));
    // The tap comes 1.8 seconds into the stage. The slide it starts is still under way 0.4 seconds
    // later and over by 0.6, a stretch in which the time-out falls due as well.
    game().seconds(1.8);
    tap("tutThingClicked");
    game().seconds(0.4);
    EXPECT_EQ(play().stage, "callToAction");
    game().seconds(0.2);
    EXPECT_EQ(play().stage, "intro");
    // Exactly one such sound may be heard: a time-out that started the slide again after the tap
    // would add a second.
    EXPECT_THAT(game().takeSounds(), Contains("pieceSwapPosition").Times(1));
}

TEST_P(PlayScreen, ALayoutPassChangesNothingTheSecondTime) {
    options.launch.stageSize = {640, 960};
    startLevel("2");
    // Both values are copies taken before the second pass, so a layout that adds to its earlier
    // result, instead of working it out anew, shows up as a difference.
    const auto areas = targetAreas();
    const auto cells = play().cells;
    lumenkit::lk::flow().currentScreen()->refreshLayout();
    EXPECT_EQ(targetAreas(), areas);
    EXPECT_EQ(play().cells, cells);
}

TEST_P(PlayScreen, OnATallScreenTheWidgetsKeepTheirSizesAndTheSpareHeightOpensAsGaps) {
    options.launch.stageSize = {720, 1560};
    startLevel("2");
    lumenkit::lkWidget& header = *onScreen<game::GameHeader>().at(0);
    lumenkit::lkWidget& display = *onScreen<game::GameDisplay>().at(0);
    lumenkit::lkWidget& board = *onScreen<game::GameGrid>().at(0);
    lumenkit::lkWidget& bar = *onScreen<game::GamePowerups>().at(0);
    // Adds the unscaled frame height to the position, which gives the true lower edge only at
    // scale 1; the loop below checks that scale.
    const auto bottom = [](lumenkit::lkWidget& widget) { return widget.transformY() + widget.frame().height(); };

    EXPECT_DOUBLE_EQ(board.frame().height(), 640);
    for (lumenkit::lkWidget* widget : {&header, &display, &board, &bar}) EXPECT_DOUBLE_EQ(widget->transformScale(), 1);
    EXPECT_DOUBLE_EQ(header.transformY(), 0);
    // The first gap is the measure for the other two, so the test fixes that they are equal and
    // above 50, not their exact size.
    const double gap = display.transformY() - bottom(header);
    EXPECT_GT(gap, 50);
    EXPECT_NEAR(board.transformY() - bottom(display), gap, 1e-9);
    EXPECT_NEAR(bar.transformY() - bottom(board), gap, 1e-9);
    // The layout is 640 units wide, so a stage of 720 has a scale of 1.125 and its height of 1560
    // comes to about 1386.67 units. The lowest widget has to end there.
    EXPECT_NEAR(bottom(bar), 1560 / (720.0 / 640), 1e-9);
}

// The fill runs the frame's width from its start when full, past the dragon bar's end; the stars stand at their
// thresholds' shares of that width, the last one inside the bar's end.
TEST_P(PlayScreen, AFullScoreBarRunsTheFramesWidthAndItsStarsStandAtTheirThresholds) {
    startLevel("2");
    auto& bar = *onScreen<game::GameStars>().at(0);
    const std::vector<double>& thresholds = game::gameState().starScores;
    // Measures a node in the bar's own space, so the stage's scale plays no part in the numbers
    // below.
    const auto onBar = [&](const lumenkit::lkSceneNode& node) {
        return node.content()->boundsIn(&*bar.gpuTransform().content());
    };
    // At no progress the fill is the picture without width, which is how the loop picks it out
    // from the bar's other pictures.
    bar.setProgress(0);
    const lumenkit::lkGpuSpriteNode* fill = nullptr;
    for (const lumenkit::lkGpuSpriteNode* picture : onScreen<lumenkit::lkGpuSpriteNode>(bar)) {
        if (onBar(*picture).width < 1e-9) fill = picture;
    }
    ASSERT_TRUE(fill);

    // Twice the last threshold is more than full, so the width of 640 below also shows that the
    // fill stops growing there.
    bar.setProgress(thresholds.back() * 2);
    // The second round repeats the checks after a layout pass, which must leave the fill and the
    // stars where they were.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_NEAR(onBar(*fill).x, game::isCakeSkin() ? 0 : 10, 1e-9);
        EXPECT_NEAR(onBar(*fill).width, 640, 1e-9);
        const auto stars = onScreen<game::StarWidget>(bar);
        ASSERT_EQ(stars.size(), 3U);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_NEAR(stars[i]->transformX(), 640 * thresholds[i] / thresholds[2], 1e-9);
        // By its share the last star would stand at 640; it is held 16 units short of that. A star
        // whose threshold is a quarter of the last one stands at 160.
        EXPECT_DOUBLE_EQ(stars[2]->transformX(), 624);
        lumenkit::lk::flow().currentScreen()->refreshLayout();
    }
}

// New tiles drop in across the goal strip and the moves tab, so no container on their way may cut them off.
TEST_P(PlayScreen, ARefillFallsInFromAboveTheBoardUncut) {
    startOn(R"(<grid_layout rows="4" cols="4"/>)");
    drive::Player(game(), drive::Skill::skilled()).move();
    const host::Rect board = game::board().tilet().content()->boundsIn(nullptr);

    const lumenkit::lkGpuAnimatedSpriteNode* falling = nullptr;
    // Steps one frame at a time, since a new tile is above the board only briefly. An icon counts
    // when even its lower edge is above the board's top; after 300 frames the search gives up.
    for (int frame = 0; frame < 300 && !falling; ++frame) {
        game().frames();
        for (const game::Cell cell : game::gameState().grid.cells()) {
            const auto& icon = game::tileAt(cell).tileIcon();
            if (icon.content()->boundsIn(nullptr).bottom() < board.y) falling = &icon;
        }
    }
    ASSERT_TRUE(falling) << "no refill started above the board";
    // Walks up through all the ancestors, because a clip on any one of them would cut the tile.
    // Containers without a clip are passed over.
    for (const host::SceneObject* above = falling->content()->parent(); above; above = above->parent()) {
        const auto* container = dynamic_cast<const host::gpu::Container*>(above);
        if (!container || !container->clipRect()) continue;
        // The bounds are taken in the container's own space, where its clip is given, so the two
        // can be compared directly.
        const host::Rect within = falling->content()->boundsIn(container);
        const host::Rect& clip = *container->clipRect();
        EXPECT_TRUE(clip.x <= within.x && clip.y <= within.y && within.right() <= clip.right() &&
                    within.bottom() <= clip.bottom());
    }
}

// Effect art is made at half resolution: on the board a burst shows at twice its pixels, over the avatar at its pixels.
TEST_P(PlayScreen, BurstsShowAtTwiceTheirPixelsOnTheBoardAndAtTheirPixelsOverTheAvatar) {
    startLevel("2");
    // Divides the width as seen in the given space by the art's own width: art 50 wide that covers
    // 100 there gives 2.
    const auto scaleIn = [](const lumenkit::lkGpuAnimatedSpriteNode& sprite, const lumenkit::lkSceneNode& space) {
        const host::SceneObject& art = *sprite.content();
        return art.boundsIn(&*space.content()).width / art.boundsIn(&art).width;
    };
    game::FXPool& fx = game::fx();
    const std::vector<game::FXColorBurst*> bursts{
        &fx.getEffect<game::FXNormalBreak>(), &fx.getEffect<game::FXSuperBreak>(), &fx.getEffect<game::FXDoubleBreak>(),
        &fx.getEffect<game::FXFavoredBreakUnderlay>(), &fx.getEffect<game::FXChangeColor>()};
    for (game::FXColorBurst* burst : bursts) {
        burst->play(2);
        burst->attach(game::board().fxt());
        const auto sprites = onScreen<lumenkit::lkGpuAnimatedSpriteNode>(*burst);
        ASSERT_FALSE(sprites.empty());
        for (const auto* sprite : sprites) EXPECT_NEAR(scaleIn(*sprite, game::board().fxt()), 2, 1e-9);
    }
    if (game::isDragonSkin()) {
        lumenkit::shout(game::msg::doAvatarBonusEffect, 2);
        auto& display = *onScreen<game::GameDisplay>().at(0);
        const host::SceneObject* bonus = &*onScreen<game::FXAvatarBonus>().at(0)->gpuTransform().content();
        int shown = 0;
        for (game::FXColorBurst* burst : onScreen<game::FXColorBurst>()) {
            // The bursts attached to the board above may still be on screen, so only direct
            // children of the bonus are measured.
            if (burst->gpuTransform().content()->parent() != bonus) continue;
            for (const auto* sprite : onScreen<lumenkit::lkGpuAnimatedSpriteNode>(*burst)) {
                EXPECT_NEAR(scaleIn(*sprite, display.gpuTransform()), 1, 1e-9);
                ++shown;
            }
        }
        // The count also keeps the loop from passing without having measured a sprite.
        EXPECT_EQ(shown, 2) << "a break and its underlay";
    }
}

TEST_P(PlayScreen, AHoleTakesNoSwapAndTheBonusAimsAtNeitherAHoleNorACorner) {
    // Cells are column, then row. The second row has holes in its first two columns, so the drag
    // from {0, 0} to {0, 1} runs into a hole.
    startOn("<grid_layout><row>1,1,1</row><row>0,0,1</row></grid_layout>");
    const drive::Play before = play();
    game().drag({{0, 0}, {0, 1}});
    EXPECT_EQ(play().board, before.board);
    // Of the four tiles, {0, 0}, {2, 0} and {2, 1} are corners of the board, which leaves {1, 0}.
    // Asking twenty times makes a lucky pick unlikely to pass.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(&game::board().selectFeverTimeTarget(), &game::tileAt({1, 0}));
}

TEST_P(PlayScreen, ATileThatATutorialOpenedStillYieldsToAPopup) {
    startLevel("2");
    // Opens each tile by itself, so the drag below would get through wherever the popup failed to
    // take precedence.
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
    // The first request gets the burst that has come back. The second must get another one: had
    // the burst been returned twice, it would be handed out twice and serve two users at once.
    EXPECT_EQ(&game::fx().getEffect<game::FXChangeColor>(), &burst);
    EXPECT_NE(&game::fx().getEffect<game::FXChangeColor>(), &burst);
}

TEST_P(PlayScreen, ABigWordIsPickedByTheCountAndItsPicturesAreMadeOnce) {
    startLevel("2");
    const bool cake = game::isCakeSkin();
    auto& effect = game::fx().getEffect<game::FXTextBigEffect>();
    const auto word = [&] { return onScreen<lumenkit::lkGpuAnimatedSpriteNode>(effect).at(0); };
    const auto ribbon = [&] { return onScreen<lumenkit::lkGpuSpriteNode>(effect); };
    // Stays empty until the first play has made the pictures; the count of that moment is compared
    // with the one after the last play.
    std::optional<std::size_t> nodes;

    // 50 is the lowest count for the top word, as 49 already gives the next one down; 120 shows
    // that nothing further comes above it.
    const std::pair<int, const char*> cases[] = {{50, cake ? "gameOverlay_scrumptious" : "gameOverlay_toasty"},
                                                 {120, cake ? "gameOverlay_scrumptious" : "gameOverlay_toasty"},
                                                 {49, cake ? "gameOverlay_pieceOfCake" : "gameOverlay_sickBurn"},
                                                 {10, cake ? "gameOverlay_delectable" : "gameOverlay_crispy"}};
    for (const auto& [count, expected] : cases) {
        effect.play("score", count);
        if (!nodes) nodes = effect.creations<lumenkit::lkSceneNode>().size();
        EXPECT_EQ(word()->currentAnimation(), expected) << count;
        if (cake) {
            // The cake skin's ribbon exists from the first play but hangs on no parent for a
            // score; the perfect word at the end attaches it.
            EXPECT_EQ(ribbon().at(0)->parent(), nullptr);
        }
        // The effect has to be back in the pool by now, so that the next request yields the same
        // object and its pictures are used again.
        game().seconds(2.1);
        EXPECT_EQ(&game::fx().getEffect<game::FXTextBigEffect>(), &effect);
    }
    effect.play("perfect");
    EXPECT_EQ(word()->currentAnimation(), cake ? "gameOverlay_ribbonPerfect" : "gameOverlay_perfect");
    if (cake) {
        EXPECT_NE(ribbon().at(0)->parent(), nullptr);
    }
    EXPECT_EQ(effect.creations<lumenkit::lkSceneNode>().size(), nodes);
}

TEST_P(PlayScreen, QuittingCostsAHeartOnlyAfterAMove) {
    startLevel("2");
    // Opening the pause popup and resuming are not moves, so the quit that follows must still be
    // free and lead to the map.
    pressBack();
    game().seconds(1);
    pressBack(); // resumes
    tap("pauseButtonClicked");
    tap("quitButtonClicked");
    awaitScreen("MapScreen");
    EXPECT_EQ(drive::hearts(), 5);

    // The second game carries on with the five hearts left by the first. One move is enough to
    // make the quit cost a heart and end on the results.
    startOn(R"(<grid_layout rows="4" cols="4"/>)");
    drive::Player(game(), drive::Skill::skilled()).move();
    tap("pauseButtonClicked");
    tap("quitButtonClicked");
    awaitScreen("ResultsScreen");
    EXPECT_EQ(drive::hearts(), 4);
}

TEST_P(PlayScreen, OutOfMovesTheBackKeyGivesUp) {
    // With a single move allowed, the one made next uses up the level and leaves its goal of 90
    // open.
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
    // Tells the button about the three charges just added, after which it offers to arm the
    // powerup instead of explaining the lock.
    lumenkit::shout(game::msg::updateSpecificPowerupCharge, "powerup1");
    tap("activatePowerup");
    EXPECT_EQ(play().logic, "powerup");
    EXPECT_FALSE(drive::Session::findTarget("showPowerupInfo"));
    awaitText(game::copy("powerup1_purchase_desc"));

    tap("deactivatePowerup");
    EXPECT_EQ(play().logic, "idle");
    EXPECT_FALSE(showsText(game::copy("powerup1_purchase_desc")));
    game().seconds(1);
    // Arming and disarming must not spend a charge, so the button shows all three again.
    EXPECT_THAT(drive::texts(), Contains("3"));
}

TEST_P(PlayScreen, TheLockedPopupLeavesTheBackKeyToTheScreen) {
    startLevel("2");
    tap("showPowerupInfo");
    awaitText("This powerup is locked until level 17");
    // With this popup up, the back key neither closes it nor opens the pause popup behind it.
    pressBack();
    game().seconds(1);
    EXPECT_TRUE(showsText("This powerup is locked until level 17"));
    EXPECT_FALSE(drive::Session::findTarget("resumeButtonClicked"));

    tap("closeButtonClicked");
    game().seconds(1);
    // The same key opens the pause popup once the locked one is closed, so the missing resume
    // button above was not due to a dead key.
    pressBack();
    game().seconds(1);
    EXPECT_TRUE(drive::Session::findTarget("resumeButtonClicked"));
}

INSTANTIATE_TEST_SUITE_P(Skins, PlayScreen, support::bothSkins);

} // namespace
