/*
 * Checks the match rules as plain functions on drawn boards, without launching the game.
 * CheckForMatches turns a grid into MatchInfo records, and the pattern and goal scripts then take
 * one record and the game state and write to both: damage and pattern hits into the match,
 * progress and completion into the goals. Later calls in a test therefore see what earlier ones
 * left behind. Tile falls are checked separately at the end.
 */
#include <gmock/gmock.h>

#include "game/gui/game/scripts/CalculateGoalCompletion.h"
#include "game/gui/game/scripts/CheckForMatches.h"
#include "game/gui/game/scripts/CheckMatchForPatterns.h"
#include "game/gui/game/scripts/DropTiles.h"
#include "game/gui/game/scripts/ShowMatchBreak.h"
#include "game/models/GameState.h"
#include "support/BoardPicture.h"

namespace game {
namespace {

using support::BoardPicture;
using support::codesOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

std::vector<MatchInfo> matchesIn(const BoardPicture& picture, const GameState& state = {}) {
    return CheckForMatches::onRun(codesOf(picture), state);
}

// Each goal is copied into an object of its own, so one constant passed several times gives
// independent goals. The first `shown` of them are in play; the rest wait.
GameState withGoals(int shown, const std::vector<LevelObjective>& goals) {
    GameState state;
    state.objectivesShown = shown;
    for (const LevelObjective& goal : goals) state.objectives.push_back(std::make_shared<LevelObjective>(goal));
    return state;
}

LevelObjective health(int color, int amount) { return {.type = "health", .tileType = color, .amount = amount}; }

// In the picture a 1 marks a cell the shape needs, whatever the colour; the colour wanted is given
// apart.
LevelObjective shape(const std::string& type, int color, const BoardPicture& picture) {
    return {.type = type, .tileType = color, .isPattern = true, .pattern = codesOf(picture)};
}

TEST(MatchRules, RunsAreFoundJoinedAndScored) {
    // The scores fit n * (100 + 25 * (n - 3)), where n counts a crossing cell once for each run: 5
    // in a row give 5 * 150 = 750, an L of two threes has n = 6 and gives 6 * 175 = 1050, and the
    // full 3 x 3 has six runs, n = 18 and 8550. Runs join only where they cross, so two parallel
    // rows stay two matches. Holes and empty cells form no run.
    const std::pair<BoardPicture, std::vector<double>> cases[] = {
        {{"00.", "..0"}, {}},
        {{"00#00"}, {}},
        {{"###", "xxx"}, {}},
        {{"00000"}, {750}},
        {{"000#0000"}, {300, 500}},
        {{"000", "000"}, {300, 300}},
        {{"000", "0.."}, {300}},
        {{"0..", "0..", "000"}, {1050}},
        {{".0.", "000", ".0."}, {1050}},
        {{"0.0", "000", "0.0"}, {2250}},
        {{"000", "000", "000"}, {8550}},
    };
    for (const auto& [picture, expected] : cases) {
        std::vector<double> scores;
        for (const MatchInfo& match : matchesIn(picture)) scores.push_back(match.scoreValue);
        EXPECT_EQ(scores, expected) << testing::PrintToString(picture);
    }
}

TEST(MatchRules, ACrossingCellIsListedForEachOfItsRuns) {
    const MatchInfo t = matchesIn({"....", "....", ".111", "..1.", "..1."}).at(0);
    // Cells are column, row. The row's cells come first, then the column's, and 2, 2 stands in
    // both, so five tiles carry six damage. The bounds are the first column and row, then the last
    // ones, inclusive.
    EXPECT_EQ(t.match, (std::vector<Cell>{{1, 2}, {2, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_THAT(t.bounds, FieldsAre(1, 2, 3, 4));
    EXPECT_EQ(t.damageRemaining, 6);
}

TEST(MatchRules, OnlyFavouredColoursAreMultiplied) {
    GameState state;
    state.favoredColors = {1, 2};
    state.favoredMultiplier = 1.1;
    const auto matches = matchesIn({"111", "000"}, state);
    // The first match is the row of 0s, although it is drawn below; colour 0 is not favoured and
    // keeps its plain 300.
    EXPECT_EQ(matches.at(0).scoreValue, 300);
    EXPECT_EQ(matches.at(1).scoreValue, 300 * 1.1);
}

// A straight run of five is marked on its third cell. The L is marked on its corner, not on the
// middle of its longer arm.
TEST(MatchRules, TheScoreAppearsOnTheCrossingOrInTheMiddle) {
    EXPECT_EQ(ShowMatchBreak::scoreAnchor(matchesIn({"00000"}).at(0)), (Cell{2, 0}));
    EXPECT_EQ(ShowMatchBreak::scoreAnchor(matchesIn({"0...", "0...", "0000"}).at(0)), (Cell{0, 2}));
}

// Five damage fills the first goal with 3, skips the other colour and leaves 2 on the third goal.
// The next match finds room for 2 more there, and its last point is lost, because the fourth goal
// would take it but is not shown.
TEST(MatchRules, DamageOverflowsThroughTheShownGoalsOfItsColour) {
    GameState state = withGoals(3, {health(0, 3), health(1, 3), health(0, 4), health(0, 1)});
    MatchInfo five = matchesIn({"00000"}).at(0);
    EXPECT_EQ(CalculateGoalCompletion::onRun(five, state), 5);
    EXPECT_THAT(five.damages, ElementsAre(3, 0, 2));
    EXPECT_TRUE(state.objectives[0]->completed);
    EXPECT_FALSE(state.objectives[2]->completed);

    MatchInfo three = matchesIn({"000"}).at(0);
    EXPECT_EQ(CalculateGoalCompletion::onRun(three, state), 2);
    EXPECT_EQ(state.objectives[3]->progress, 0) << "it is not shown yet";

    MatchInfo unwanted = matchesIn({"555"}).at(0);
    EXPECT_EQ(CalculateGoalCompletion::onRun(unwanted, state), 0);
    EXPECT_FALSE(unwanted.hasDamage);
}

// Extra tiles around the shape do no harm, but it is neither mirrored nor turned: the angle fails
// on its mirror image and a flat row on an upright one. The last case fails on colour alone, as
// the goal wants 0 and the tiles are 1.
TEST(MatchRules, APatternMustLieInTheMatchAsDrawn) {
    const BoardPicture plus{"010", "111", "010"};
    const BoardPicture angle{"100", "100", "111"};
    const std::tuple<BoardPicture, BoardPicture, bool> cases[] = {
        {plus, {".0.", "000", ".0."}, true},
        {plus, {"..0.", "0000", "..0.", "..0."}, true},
        {plus, {"0..", "0..", "000"}, false},
        {angle, {"0..", "0..", "000"}, true},
        {angle, {"..0", "..0", "000"}, false},
        {{"111"}, {"0", "0", "0"}, false},
        {{"1111"}, {"000"}, false},
        {{"111"}, {"111"}, false},
    };
    for (const auto& [wanted, picture, fits] : cases) {
        GameState state = withGoals(1, {shape("any", 0, wanted)});
        MatchInfo match = matchesIn(picture).at(0);
        CheckMatchForPatterns::onRun(match, state);
        EXPECT_EQ(state.objectives[0]->completed, fits) << testing::PrintToString(picture);
        EXPECT_EQ(match.hasDamage, fits);
    }
}

// A run of four holds the row of three at column 0 and again at column 1, hence two pattern
// matches. Goals 1 and 2 are both completed by it, while the third copy lies beyond the three
// shown.
TEST(MatchRules, OneMatchCompletesEveryShownGoalOfItsPattern) {
    const LevelObjective row3 = shape("row3", 0, {"111"});
    GameState state = withGoals(3, {health(1, 3), row3, row3, row3});
    MatchInfo match = matchesIn({"0000"}).at(0);
    EXPECT_THAT(CheckMatchForPatterns::onRun(match, state), ElementsAre(Pair("row3", ElementsAre(1, 2))));
    EXPECT_THAT(match.patternMatches, ElementsAre(FieldsAre(1, "row3", 0, 0), FieldsAre(1, "row3", 1, 0)));
    EXPECT_FALSE(state.objectives[3]->completed);
    EXPECT_EQ(CalculateGoalCompletion::onRun(match, state), 0);
    // The health goal wants another colour and takes nothing, yet the flag set by the pattern step
    // must survive that.
    EXPECT_TRUE(match.hasDamage);
}

// Each fall gives the target cell and the row it starts from, lowest target first. The two tiles
// above the hole land in rows 3 and 4; the cells they leave are filled from rows -1 and -2, above
// the board, and stay empty in the grid here. The full column yields no falls.
TEST(MatchRules, TilesFallPastHolesAndNewOnesComeFromAbove) {
    IntGrid codes = codesOf({"05", "15", "#5", "x5", "x5"});
    const auto falls = DropTiles::settle(codes);
    EXPECT_EQ(codes, codesOf({"x5", "x5", "#5", "05", "15"}));
    EXPECT_THAT(falls, ElementsAre(FieldsAre(Cell{0, 4}, 1), FieldsAre(Cell{0, 3}, 0), FieldsAre(Cell{0, 1}, -1),
                                   FieldsAre(Cell{0, 0}, -2)));
}

} // namespace
} // namespace game
