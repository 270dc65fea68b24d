/*
 * Plays whole turns on a running level and checks the board, score, goals, moves, hearts and
 * reported events that come of them. A test stages a level from a text picture, drags tiles along
 * a path of cells, and waits for the logic to reach a named state such as "idle" or "powerup"
 * before it looks. Several tests act while a turn is still resolving, so the order of dragging,
 * waiting and checking is part of what they test. The suite is run for both skins.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/GameLogic.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/scripts/CheckForMatches.h"
#include "game/gui/map/MapScreen.h"
#include "support/StagedLevel.h"

namespace game {
namespace {

using support::BoardPicture;
using support::codesOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Pictures list their rows from the top and cells are {x, y}: digits are tile codes, and # is a
// hole.
class Turns : public support::StagedLevel {
protected:
    /// `closeTheGap` makes a run of three in the top row.
    const BoardPicture nearlyThree{"00.0.", ".....", ".....", "....."};
    // The 0 at x 3 trades places with its left neighbour, so "00.0." becomes "000..".
    const drive::Path closeTheGap{{3, 0}, {2, 0}};
};

INSTANTIATE_TEST_SUITE_P(Skins, Turns, support::bothSkins);

TEST_P(Turns, TheBoardStartsWithoutAMatchAndWithoutAScore) {
    // Two tile codes on sixteen cells would very likely form a run if drawn blindly, so an empty
    // match list here is no accident.
    replaceLevelTwo(R"(<grid_layout rows="4" cols="4"/><tile_types>0,1</tile_types><scores>1,2,3</scores>
        <objectives type="list" moves="3" shown="1">)" +
                    goal("health", 0, 3) + "</objectives>");
    startLevel("2");
    EXPECT_THAT(CheckForMatches::onRun(board(), gameState()), IsEmpty());
    EXPECT_THAT(tileCodes().values(), testing::Each(testing::AnyOf(0, 1)));
    EXPECT_EQ(play().score, 0);
    EXPECT_EQ(play().goals.at(0).progress, 0);
    EXPECT_THAT(game().takeSounds(), Not(Contains("tilesDrop")));
}

TEST_P(Turns, TheFinderSkipsMarkedTilesAndLeavesNoMarkBehind) {
    stage({.board = {"0001", "...1", "...1", "...."}});
    awaitLogic("idle");
    // Marked as already examined across, so the top row's run is not looked at again; the column still is.
    tileAt({1, 0}).touchedHor = true;
    const std::vector<MatchInfo> matches = CheckForMatches::onRun(board(), gameState());
    ASSERT_THAT(matches, SizeIs(1));
    // The comparison includes the order of the cells: this column is listed from the bottom up.
    EXPECT_EQ(matches.at(0).match, (std::vector<Cell>{{3, 2}, {3, 1}, {3, 0}}));
    for (const Cell cell : tileCodes().cells()) {
        EXPECT_FALSE(tileAt(cell).touchedHor || tileAt(cell).touchedVer) << cell.x << "," << cell.y;
    }
}

TEST_P(Turns, ADragSwapsOnlyIntoNeighboursAndCostsOneMove) {
    stage({.board = {"012", "3#4", "501"}});
    // Into the hole and across the corner: neither is a step.
    game().hold({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {2, 1}});
    // The 0 travels with the pointer. Right gives "102", the hole and the corner are passed over,
    // right again gives "120", and down trades it with the 4. Those are the three swaps reported
    // below, yet the move is charged only after the release.
    EXPECT_EQ(tileCodes(), codesOf({"124", "3#0", "501"}));
    EXPECT_EQ(play().moves, 5);

    game().release({-20, 5});
    awaitLogic("idle");
    EXPECT_EQ(play().moves, 4);
    EXPECT_EQ(events("move_taken").at(0).get("tile_swaps"), 3);
}

TEST_P(Turns, ADragThatChangesNothingIsFree) {
    stage({.board = nearlyThree});
    // A press alone, a step there and back, and a swap of two equal tiles: in each case the codes
    // end as they began. A free drag neither reports a move nor puts a heart at stake.
    for (const drive::Path& path : {drive::Path{{2, 2}}, {{2, 2}, {3, 2}, {2, 2}}, {{0, 0}, {1, 0}}}) playMove(path);
    EXPECT_EQ(play().moves, 5);
    EXPECT_FALSE(blob().isLifeOnTheLine());
    EXPECT_THAT(events("move_taken"), IsEmpty());
}

TEST_P(Turns, TheDragTimerLetsGo) {
    stage({.board = nearlyThree, .extraMarkup = "<drag_timer>2</drag_timer>"});
    playMove({{2, 2}});
    game().seconds(1);
    // This drag begins one second after the first press. At 1.8 seconds into it a leftover timer
    // would have run out long ago (1 + 1.8 > 2); at 2.1 seconds its own timer ends it, with no
    // release.
    game().hold(closeTheGap);
    game().seconds(1.8);
    EXPECT_EQ(play().logic, "dragging") << "the first drag's timer is gone";
    game().seconds(0.3);
    EXPECT_EQ(play().moves, 4);
}

TEST_P(Turns, ACascadeScoresAndDamagesEveryMatchAndIgnoresThePointer) {
    // Moving the 0 from x 1 to x 0 in row 3 makes column 0 read 1, 0, 0, 0, 1, 1. Once the zeros
    // are gone, the top 1 falls three rows onto the other two and makes the second match.
    stage({.board = {"1....", "0....", "0....", ".0...", "1....", "1...."},
           .goals = goal("health", 0, 3) + goal("health", 1, 5)});
    gameState().favoredColors = {1};
    game().drag({{1, 3}, {0, 3}});
    awaitLogic("waitingForDisplay");
    EXPECT_EQ(play().score, 300);
    // This drag arrives while the cascade is unfinished. Had it counted, the moves would be below
    // 4 and the report would show more than one swap.
    game().drag({{3, 3}, {4, 3}});
    awaitLogic("idle");

    EXPECT_EQ(play().moves, 4);
    EXPECT_GE(play().score, 300 + 330);
    ASSERT_THAT(play().goals, SizeIs(1));
    EXPECT_EQ(play().goals[0].progress, 3);
    EXPECT_THAT(tileCodes().values(), Not(Contains(Globals::TILE_BROKEN)));

    const Record report = events("move_taken").at(0);
    EXPECT_EQ(report.get("tile_swaps"), 1);
    // Three zeros and three ones make 6. The goal of 3 is completed and leaves the list, and the
    // goal of 5 still lacks 2.
    EXPECT_EQ(report.get("goal_amount_progress"), 6);
    EXPECT_EQ(report.get("goals_completed"), 1);
    EXPECT_EQ(report.get("total_goal_amount_remaining"), 2);
}

TEST_P(Turns, AShieldMustFallWithinOneTurn) {
    stage({.board = nearlyThree, .goals = goal("shield", 0, 6) + goal("health", 1, 3)});
    playMove(closeTheGap);
    // Three of the six shield tiles fell, but the progress does not carry over to the next turn.
    EXPECT_EQ(play().goals.at(0).progress, 0);

    // The bottom run is laid out ready, so the same drag now clears 3 + 3 = 6 in one turn and the
    // shield goal goes away.
    layOut({"00.0.", ".....", ".....", "000.."});
    playMove(closeTheGap);
    EXPECT_THAT(play().goals, SizeIs(1));
}

TEST_P(Turns, PatternGoalsFallToTheirShapeAndLinesSpanTheShorterSide) {
    stage({.board = {".....", ".....", "....."},
           .goals = goal("plus", 0) + goal("column", 1) + goal("row", 1) + goal("health", 0, 30)});
    const auto playWith = [&](const BoardPicture& picture) {
        layOut(picture);
        // The swap at the right edge only sets off a turn; the shape under test is already in the
        // picture.
        playMove({{4, 0}, {4, 1}});
        return play().goals.size();
    };
    // An L of five tiles is not a plus, so the four goals stay. After that each shape removes its
    // own goal. On this board, 5 wide and 3 high, three tiles are enough for the row as well as
    // for the column.
    EXPECT_EQ(playWith({"0....", "0....", "000.."}), 4U);
    EXPECT_EQ(playWith({".0...", "000..", ".0..."}), 3U);
    EXPECT_EQ(playWith({"1....", "1....", "1...."}), 2U);
    EXPECT_EQ(playWith({"111..", ".....", "....."}), 1U);
}

TEST_P(Turns, TenTilesInATurnEarnAWordAndAClearedBoardOnlyItsPraise) {
    const drive::Path swapTheMiddle{{2, 0}, {2, 1}};
    const struct {
        BoardPicture board;
        bool cleared;
    } turns[] = {
        {{"00100", "11011"}, true},
        {{"00100", "11011", "....."}, false},
        {{"00100", "1101.", "....."}, false},
    };
    for (const auto& [board, cleared] : turns) {
        stage({.board = board});
        // Empties the record of sounds, so that the count below covers this move alone.
        game().takeSounds();
        playMove(swapTheMiddle);
        // Each word sounds as it appears.
        const auto words = std::ranges::count(game().takeSounds(), "powerupActivation");
        const int breaks = events("move_taken").back().get("total_breaks").integer();
        EXPECT_EQ(words, cleared || breaks >= 10 ? 1 : 0) << board.back() << ": " << breaks << " tiles";
    }
}

TEST_P(Turns, TheMenuIsRefusedFromThePressToTheEndOfTheTurn) {
    stage({.board = nearlyThree});
    game().hold(closeTheGap);
    pressBack();
    EXPECT_FALSE(showsText("Resume"));
    game().release(play().center({2, 0}));
    pressBack();
    EXPECT_FALSE(showsText("Resume"));

    awaitLogic("idle");
    // A press that changes nothing must give the menu back as well.
    playMove({{2, 2}});
    pressBack();
    EXPECT_TRUE(showsText("Resume"));
}

TEST_P(Turns, RunningOutOfMovesCostsAHeart) {
    stage({.board = nearlyThree, .moves = 1});
    playMove(closeTheGap);
    const IntGrid before = tileCodes();
    // The level has no moves left, so this drag must not shift a tile.
    game().drag({{0, 3}, {1, 3}, {2, 3}});
    EXPECT_EQ(tileCodes(), before);

    tap("giveupButtonClicked");
    awaitScreen("ResultsScreen");
    const Record result = events("level_result").at(0);
    EXPECT_EQ(result.get("result"), "lose");
    EXPECT_EQ(result.get("total_goal_amount_remaining"), 27);
    EXPECT_EQ(events("heart_lost").at(0).get("hearts"), 4);
}

TEST_P(Turns, AWinOnTheLastMoveHasNoBonus) {
    stage({.board = nearlyThree, .goals = goal("health", 0, 3), .moves = 1});
    game().drag(closeTheGap);
    awaitScreen("ResultsScreen");
    EXPECT_THAT(events("bonus_move"), IsEmpty());
    EXPECT_EQ(events("level_result").at(0).get("result"), "win");
    EXPECT_GE(blob().levelHighScore("2"), 900);
    EXPECT_EQ(drive::hearts(), 5);
}

TEST_P(Turns, MovesLeftBecomeBonusMovesThatThePlayerCannotDisturb) {
    stage({.board = nearlyThree, .goals = goal("health", 0, 3), .moves = 4});
    game().drag(closeTheGap);
    // The winning move leaves 3 of 4. A bonus move is already deducted when "powerup" is reached,
    // hence 2, 1, 0.
    for (int left = 2; left >= 0; --left) {
        awaitLogic("powerup");
        EXPECT_EQ(play().moves, left);
        tapTile({2, 2});
        pressBack();
        EXPECT_FALSE(showsText("Resume"));
        // Waits for the logic to leave "powerup"; otherwise the next round could find the state it
        // has just examined.
        awaitLogic("searching");
    }
    awaitScreen("ResultsScreen");

    ASSERT_THAT(events("bonus_move"), SizeIs(3));
    for (const Record& bonus : events("bonus_move")) EXPECT_GE(bonus.get("total_breaks").number(), 3);
    EXPECT_THAT(events("move_taken"), SizeIs(1));
    const Record result = events("level_result").at(0);
    EXPECT_EQ(result.get("moves_taken"), 1);
    EXPECT_EQ(result.get("moves_bonused"), 3);
    EXPECT_GE(result.get("score_bonus").number(), 900);
    EXPECT_EQ(result.get("score_total"), blob().levelHighScore("2"));
}

TEST_P(Turns, AWinSurvivesTheAppEndingDuringItsBonusMoves) {
    stage({.board = nearlyThree, .goals = goal("health", 0, 3), .moves = 4});
    // With scores stored for level 1 and level 2, the next level after the restart is 3.
    blob().setLevelHighScore("1", 1000);
    game().drag(closeTheGap);
    awaitLogic("powerup");
    tapTile({2, 2});
    awaitLogic("powerup");
    // What a kill would find: the stores are written at once.
    const double reached = std::max(gameState().sessionStats.base_score, 900.0);
    EXPECT_FALSE(blob().isLifeOnTheLine());
    EXPECT_EQ(blob().levelHighScore("2"), reached);
    EXPECT_THAT(events("level_result"), IsEmpty()) << "the session is reported once, when the bonus is over";

    // Ends the session in the middle of the bonus; the launch that follows has to find the win in
    // the stores.
    game().host().deactivate();
    game().frames(2);
    launch();
    awaitScreen("MainScreen");
    EXPECT_EQ(blob().levelHighScore("2"), reached);
    EXPECT_EQ(user().getLevelStars("2"), 1);
    EXPECT_EQ(blob().nextLevel(), "3");
    EXPECT_EQ(drive::hearts(), 5);
}

TEST_P(Turns, TheEngineStopsWithItsScreenAndStaysReadable) {
    // The goal asks for code 1 while the drag clears zeros, so the level is not won and the screen
    // change interrupts an ordinary turn.
    stage({.board = nearlyThree, .goals = goal("health", 1, 3)});
    gameState().favoredColors = {};
    game().drag(closeTheGap);
    awaitLogic("clearingPoints");
    user().changeScreen<MapScreen>();
    // Time enough for a logic that was still running to go on scoring; the 300 points must stay as
    // they were.
    game().seconds(3);
    EXPECT_EQ(user().gameLogic().currentState(), "");
    EXPECT_EQ(gameState().currentScore, 300);
}

} // namespace
} // namespace game
