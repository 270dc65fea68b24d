/*
 * Plays through the tutorials and checks, step by step, the text, the bubble, the frame around the
 * target cell and what the board accepts. Each step waits for its copy, compares the layout, tries
 * drags that must fail, then makes the guided one, which brings the next step. The helpers read
 * the live tutorial from its singleton, so they work only while a lesson is showing.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Tutorial.h"
#include "game/gui/tutorials/BoardBounds.h"
#include "game/gui/tutorials/widgets/TutorialFrame.h"
#include "game/gui/tutorials/widgets/TutorialSpeechBubble.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "support/GameFixture.h"

namespace {

using drive::Player;
using drive::Skill;

/// A lesson's bubble: its size, and how far its top lies below the board's top, in board heights and units.
struct Bubble {
    double width, height, ofBoard, offset;
};
// Its top lies a tenth of the board's height below the board's top edge.
constexpr Bubble tapBubble{320, 240, 0.1, 0};
// Starts 78 units above the board and is 120 high, so the lowest 42 units reach over the tiles.
constexpr Bubble aboveBoard{260, 120, 0, -78};

struct TutorialJourney : support::SkinFixture {
    bool awaitMove() { return Player(game(), Skill::skilled()).awaitMove(); }
    void awaitCopy(std::string_view id) { awaitText(game::copy(id)); }

    /// Half of the drag, a drag off its path, and a press elsewhere must all leave the board as it was.
    void expectWrongDragsToChangeNothing(const drive::Path& right) {
        const drive::Play before = play();
        // The first path lacks only its last cell, the second leaves from the right cell to a
        // wrong one, and the third starts elsewhere.
        for (const drive::Path& wrong : {drive::Path(right.begin(), right.end() - 1), drive::Path{right[0], {1, 2}},
                                         drive::Path{{3, 3}, {2, 3}}}) {
            game().drag(wrong);
            // Gives a move that was wrongly accepted time to show on the board.
            game().seconds(0.5);
            EXPECT_EQ(play().board, before.board);
            EXPECT_EQ(play().logic, "idle");
        }
    }

    void enterLevel(std::string_view id) {
        // The level goes in as a launch parameter, so it must be set before launch().
        options.launch.parameters["level"] = id;
        launch();
        awaitScreen("GameScreen");
    }

    /// The one frame that the lesson shows is centred on the cell.
    static void expectFrameAround(drive::Cell cell) {
        const auto frames = onScreen<game::TutorialFrame>(*lumenkit::lk::singleton<game::Tutorial>().currentTutorial());
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_EQ(frames.size(), 1U);
        const auto pictures = onScreen<lumenkit::lkGpuSpriteNode>(*frames[0]);
        ASSERT_EQ(pictures.size(), 1U);
        // The picture's position is relative to its frame, while play() gives cell centres for the
        // whole stage, so it is converted before comparing.
        const host::Point center = frames[0]->gpuTransform().localToGlobal(pictures[0]->position());
        EXPECT_NEAR(center.x, play().center(cell).x, 1) << cell.column << ", " << cell.row;
        EXPECT_NEAR(center.y, play().center(cell).y, 1) << cell.column << ", " << cell.row;
    }

    /// The lesson shows one bubble, centred across.
    static void expectBubble(const Bubble& want) {
        auto& tutorial =
            dynamic_cast<lumenkit::lkWidget&>(*lumenkit::lk::singleton<game::Tutorial>().currentTutorial());
        const auto bubbles = onScreen<game::TutorialSpeechBubble>(tutorial);
        ASSERT_EQ(bubbles.size(), 1U);
        game::TutorialSpeechBubble& bubble = *bubbles[0];
        EXPECT_EQ(onScreen<lumenkit::lkGpuShapeNode>(bubble).size(), 1U) << "a panel without a rim";
        // Measured in the tutorial's own coordinates, the same ones the bubble's transform uses.
        const host::Rect board = game::boardBoundsIn(tutorial);
        // With a board at y 200 that is 400 high, tapBubble would have to start at 200 + 0.1 · 400
        // = 240. In a tutorial 640 wide its x would be (640 - 320) / 2 = 160.
        EXPECT_EQ(host::Rect(bubble.transformX(), bubble.transformY(), bubble.frame().width(), bubble.frame().height()),
                  host::Rect((tutorial.frame().width() - want.width) / 2,
                             board.y + want.ofBoard * board.height + want.offset, want.width, want.height));
    }

    void expectBoardToBeLocked() {
        const drive::Play before = play();
        game().drag(drive::Path{{2, 3}, {2, 4}});
        EXPECT_EQ(play().board, before.board);
    }
};

TEST_P(TutorialJourney, LevelOneTeachesThreeDragsThatCostNoMove) {
    startLevel("1");
    // One bubble for each guided drag; a fourth drag would make at() throw.
    const std::array<Bubble, 3> bubbles{Bubble{260, 120, 0.5, 0}, aboveBoard, aboveBoard};
    int step = 0;
    for (const drive::Path& drag : Player::guidedDrags("1")) {
        ASSERT_TRUE(awaitMove());
        // Counts up first, so the copy ids run from 1 to 3 while the bubbles are taken from 0 to
        // 2.
        awaitCopy("tutorial_first_" + std::to_string(++step));
        expectBubble(bubbles.at(step - 1));
        expectFrameAround(drag.back());
        expectWrongDragsToChangeNothing(drag);
        game().drag(drag);
        // Still three after every drag, so guided drags are free.
        EXPECT_EQ(play().moves, 3);
    }
    awaitScreen("ResultsScreen");
    EXPECT_TRUE(drive::lastResult().won);
}

TEST_P(TutorialJourney, APopupKeepsThePointerOffTheTilesThatATutorialOpened) {
    startLevel("1");
    const drive::Play before = play();
    pressBack();
    // The very drag that the lesson asks for, so only the popup can be what stops it.
    game().drag(Player::guidedDrags("1")[0]);
    EXPECT_EQ(play().board, before.board);
}

TEST_P(TutorialJourney, TheShieldResetsAfterAShortMoveAndFallsToTheHeldOne) {
    enterLevel("49");
    const auto& drags = Player::guidedDrags("49");
    for (const char* text : {"tutorial_shield_1", "tutorial_shield_2"}) {
        game().runUntil([&] { return play().stage == "game"; });
        awaitCopy(text);
        expectBubble(tapBubble);
        tap("tutThingClicked");
    }
    awaitCopy("tutorial_shield_3");
    // A quarter of the board's height above its top, with no fixed distance added.
    expectBubble({260, 120, -0.25, 0});
    expectFrameAround(drags[0].back());
    expectWrongDragsToChangeNothing(drags[0]);
    game().drag(drags[0]);
    awaitCopy("tutorial_shield_4");
    expectBubble(aboveBoard);
    ASSERT_TRUE(awaitMove());
    expectFrameAround(drags[1].back());
    game().drag(drags[1]);

    awaitCopy("tutorial_shield_5");
    expectBubble(tapBubble);
    // Neither of the first two drags has counted towards the goal.
    EXPECT_EQ(play().goals.at(0).progress, 0);
    ASSERT_TRUE(awaitMove());
    awaitCopy("tutorial_shield_6");
    expectBubble({440, 200, 0, -130});
    expectFrameAround(drags[2].back());
    game().drag(drags[2]);
    game().seconds(2);
    // The board stays held while the last bubble explains the move, and the tap below lets the
    // level end.
    EXPECT_EQ(play().logic, "frozen");
    awaitCopy("tutorial_shield_7");
    expectBubble(aboveBoard);
    // The corner of the L, which counts twice.
    expectFrameAround({1, 3});
    tap("tutThingClicked");
    awaitScreen("ResultsScreen");
    EXPECT_TRUE(drive::lastResult().won);
}

TEST_P(TutorialJourney, LevelsNineAndSeventeenGrantTheirPowerupOnce) {
    for (const auto& [level, powerup] : {std::pair{"9", "powerup1"}, std::pair{"17", "powerup2"}}) {
        enterLevel(level);
        // The level is a plain character pointer here; the string makes this compare the text and
        // not the addresses.
        if (level == std::string("9")) {
            // The offer to sign in opens as play starts, and holds the input from the first frame.
            ASSERT_TRUE(game().runUntil([] { return drive::Session::findTarget("connectClicked").has_value(); }));
            // The pause button can be found but not used, which shows that the offer holds the
            // input.
            EXPECT_FALSE(drive::Session::findTarget("pauseButtonClicked")->allowed);
            tap("closeButtonClicked");
        }
        awaitText("Powerup Unlocked!");
        expectBoardToBeLocked();
        // The five are already there while the popup is still up and the board locked.
        EXPECT_EQ(game::blob().consumableCount(powerup), 5);
        game().seconds(1);
        pressBack();
        ASSERT_TRUE(awaitMove());

        // The same level again must leave the count at 5 and not raise it to 10.
        startLevel(level);
        EXPECT_EQ(game::blob().consumableCount(powerup), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, TutorialJourney, support::bothSkins);

} // namespace
