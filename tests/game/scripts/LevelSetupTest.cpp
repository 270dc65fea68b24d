#include <numeric>

#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/scripts/SetupNewGameState.h"
#include "support/BoardPicture.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using support::codesOf;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelSetup : public support::GameFixture {
protected:
    /// The markup stands before that of a sound level, and so takes the place of the same elements there.
    static std::string levelWith(std::string_view markup) {
        return fmt::format(R"({}<grid_layout rows="8" cols="8"/><tile_types>0,1,2,3</tile_types><scores>1,2,3</scores>
            <objectives type="list" moves="4" shown="1"><objective type="health" amount="3"/></objectives>)",
                           markup);
    }
    static GameState build(std::string_view markup) {
        return SetupNewGameState::fromLevel(Xml::parse(fmt::format(R"(<level id="7">{}</level>)", levelWith(markup))));
    }
};

TEST_F(LevelSetup, EveryShippedLevelCanBeBuilt) {
    startLevel("2");
    ASSERT_EQ(data().levelXMLs().size(), 96U);
    for (const auto& [id, level] : data().levelXMLs()) EXPECT_NO_THROW(SetupNewGameState::fromLevel(level)) << id;
}

TEST_F(LevelSetup, ALayoutIsNamedDrawnOrSized) {
    startLevel("2");
    EXPECT_EQ(build(R"(<grid_layout id="3x3" rows="5" cols="5"><row>1</row></grid_layout>)").grid, IntGrid(3, 3, 1));
    EXPECT_EQ(build(R"(<grid_layout rows="5" cols="5"><row>1, 0,7</row><row>1,1,1</row></grid_layout>)").grid,
              codesOf({"101", "111"}));
    EXPECT_EQ(build(R"(<grid_layout rows="3" cols="4"/>)").grid, IntGrid(4, 3, 1));
}

// A new game state starts with a default drag limit, which no level keeps.
TEST_F(LevelSetup, ADragLastsAsLongAsItsLevelSaysOrForEver) {
    startLevel("2");
    EXPECT_EQ(build("").dragTimelimit, 0);
    EXPECT_EQ(build("<drag_timer>2.5</drag_timer>").dragTimelimit, 2.5);
}

TEST_F(LevelSetup, ChunksAreShuffledButNeverMixed) {
    startLevel("2");
    std::set<std::string> orders;
    for (int i = 0; i < 60; ++i) {
        const GameState state = build(R"(<objectives type="chunk_deck" shown="1">
            <chunk><objective type="health" amount="1"/><objective type="health" amount="2"/></chunk>
            <chunk><objective type="health" amount="3"/><objective type="shield" amount="4"/></chunk></objectives>)");
        std::string order;
        for (const auto& goal : state.objectives) order += std::to_string(goal->amount);
        orders.insert(order);
    }
    EXPECT_THAT(orders, ElementsAre("1234", "1243", "2134", "2143"));
}

TEST_F(LevelSetup, ALevelThatCannotBePlayedSaysWhy) {
    startLevel("2");
    const std::pair<const char*, const char*> cases[] = {
        {"<grid_layout/>", "no cells"},
        {"<grid_layout><row>0,0</row></grid_layout>", "no cells"},
        {R"(<grid_layout rows="-3" cols="-3"/>)", "no cells"},
        {R"(<grid_layout id="moat"/>)", R"(layout "moat" is unknown)"},
        {"<grid_layout><row>1,1</row><row>1</row></grid_layout>", "ragged rows: row 2"},
        {R"(<grid_layout rows="2000000000" cols="70000"/>)", "too large"},
        {"<tile_types>1,1</tile_types>", "fewer than two colours"},
        // Each one more than the largest board of the settling test below.
        {R"(<grid_layout rows="5" cols="4"/><tile_types>0,1</tile_types>)",
         "with 2 colours its board of 20 cells would take too long to come to rest; 2 colours may have 16 cells"},
        {R"(<grid_layout rows="8" cols="7"/><tile_types>2,0,1</tile_types>)", "with 3 colours its board of 56 cells"},
        {R"(<grid_layout rows="11" cols="11"/>)", "with 4 colours its board of 121 cells"},
        {R"(<grid_layout rows="1" cols="1"/>)", "no three cells in a line"},
        {R"(<grid_layout rows="2" cols="2"/>)", "no three cells in a line"},
        {"<grid_layout><row>1,1,0,1,1</row><row>0,1,1,0,1</row></grid_layout>", "no three cells in a line"},
        {R"(<objectives type="list" moves="4" shown="1"><objective type="health" tile_type="5" amount="3"/>
            </objectives>)",
         "its goal colour 5 is never dealt"},
        {R"(<grid_layout rows="2" cols="9"/><objectives type="list" moves="4" shown="1"><objective type="plus"/>
            </objectives>)",
         R"(goal type "plus" does not fit)"},
        {R"(<objectives type="list" moves="1e12" shown="1"><objective type="health"/></objectives>)",
         "its moves 1e12 are too many; a level may have 40"},
        {R"(<objectives type="list" moves="41" shown="1"><objective type="health"/></objectives>)",
         "its moves 41 are too many"},
        {"<tile_types>0,1,11</tile_types>", "colour 11 is unknown"},
        {R"(<objectives type="list" shown="1"><objective type="health" amount="2000000000"/></objectives>)",
         "amount 2000000000 is too large"},
        {"<scores>1,nan,3</scores>", R"("nan" in its scores)"},
        {"<scores/>", "three star scores"},
        {R"(<objectives type="list" shown="1"/>)", "no goals"},
        {R"(<objectives type="pile" shown="1"><objective type="health"/></objectives>)", R"("pile" is unknown)"},
        {R"(<objectives type="list"><objective type="health"/></objectives>)", "none of its goals is shown"},
        {R"(<objectives type="list" shown="1"><objective type="boss"/></objectives>)", R"("boss" is unknown)"},
    };
    for (const auto& [markup, reason] : cases) {
        EXPECT_THAT([markup = markup] { build(markup); },
                    testing::ThrowsMessage<LevelError>(AllOf(HasSubstr("Level 7"), HasSubstr(reason))));
    }
}

TEST_F(LevelSetup, ABadLevelCostsNoHeartAndDoesNotStopTheOthers) {
    replaceLevelTwo(levelWith("<grid_layout/>"));
    options.launch.parameters["level"] = "2";
    launch();
    awaitText("Level 2 cannot be played: its board has no cells.");
    EXPECT_THAT(game().takeErrors(), ElementsAre(HasSubstr("Level 2")));
    EXPECT_NE(drive::currentScreen(), "GameScreen");
    EXPECT_EQ(drive::hearts(), 5);
    startLevel("3");
}

/// The n-th, in reading order and wrapping round, of the swaps of two neighbours that make a run of three. Unlike the
/// players of the tuner, it plans on boards of any size.
drive::Path aMatchingSwap(drive::Play now, std::size_t n) {
    auto& board = now.board;
    const auto code = [&](int c, int r) {
        return r < 0 || c < 0 || r >= std::ssize(board) || c >= std::ssize(board[r]) ? -1 : board[r][c];
    };
    const auto inARun = [&](int c, int r) {
        const auto reach = [&](int dc, int dr) {
            int cells = 0;
            while (code(c + dc * (cells + 1), r + dr * (cells + 1)) == code(c, r)) ++cells;
            return cells;
        };
        return reach(-1, 0) + reach(1, 0) >= 2 || reach(0, -1) + reach(0, 1) >= 2;
    };
    std::vector<drive::Path> swaps;
    for (int r = 0; r < std::ssize(board); ++r) {
        for (int c = 0; c < std::ssize(board[r]); ++c) {
            for (const auto& [c2, r2] : {std::pair{c + 1, r}, std::pair{c, r + 1}}) {
                if (code(c2, r2) < 0 || code(c, r) == code(c2, r2)) continue;
                std::swap(board[r][c], board[r2][c2]);
                if (inARun(c, r) || inARun(c2, r2)) swaps.push_back({{c, r}, {c2, r2}});
                std::swap(board[r][c], board[r2][c2]);
            }
        }
    }
    return swaps.empty() ? drive::Path{{0, 0}, {1, 0}} : swaps[n % swaps.size()];
}

struct Board {
    int cols, rows, colors;

    friend void PrintTo(const Board& board, std::ostream* out) {
        *out << fmt::format("{} x {} of {} colours", board.cols, board.rows, board.colors);
    }
};

/// The largest board that the levels may have for each number of colours, and the time its moves take to come to
/// rest: from the end of each drag until the board waits for the next, over many moves, since chance makes the
/// cascades.
class Settling : public support::GameFixture, public testing::WithParamInterface<Board> {
protected:
    /// Goals of the first colour, which is dealt.
    void startWith(int moves, std::string_view goals) {
        const auto [cols, rows, colors] = GetParam();
        std::vector<int> dealt(static_cast<std::size_t>(colors));
        std::iota(dealt.begin(), dealt.end(), 0);
        replaceLevelTwo(fmt::format(R"(<grid_layout rows="{}" cols="{}"/><tile_types>{}</tile_types>
            <scores>1,2,3</scores><objectives type="list" moves="{}" shown="1">{}</objectives>)",
                                    rows, cols, fmt::join(dealt, ","), moves, goals));
        startLevel("2");
    }

    /// Plays a move, and answers the time until the board waits again, or until the level is won.
    double playMove(std::size_t index) {
        game().drag(aMatchingSwap(play(), index * 7919));
        const double released = game().elapsedSeconds();
        game().runUntil([] { return !play().awaitsMove(); }, 1);
        const bool rested = game().runUntil([] { return play().awaitsMove() || play().won == 1; }, 600);
        return rested ? game().elapsedSeconds() - released : INFINITY;
    }
};

INSTANTIATE_TEST_SUITE_P(Largest, Settling,
                         testing::Values(Board{4, 4, 2}, Board{7, 7, 3}, Board{6, 20, 4}, Board{20, 20, 5}),
                         [](const auto& board) {
                             return fmt::format("{}x{}Of{}", board.param.cols, board.param.rows, board.param.colors);
                         });

TEST_P(Settling, AMoveComesToRestAsSoonAsOnTheShippedBoards) {
    constexpr int moves = 60;
    const std::string goal = R"(<objective type="health" amount="999"/>)";
    startWith(2, goal + goal + goal);
    std::vector<double> times;
    for (std::size_t move = 0; move < moves; ++move) {
        gameState().turnsRemaining = 2;
        times.push_back(playMove(move));
    }
    std::ranges::sort(times);
    // Three colours on 7 x 7, the most cascading of the shipped boards, take about 9.5 s on average over some hundred
    // moves, and half of the moves take 6 s or less; a colour fewer or more cells than here takes longer.
    EXPECT_LE(std::accumulate(times.begin(), times.end(), 0.0) / moves, 12);
    EXPECT_LE(times[moves / 2], 7);
}

TEST_P(Settling, TheLongestBonusEndsInAFewMinutes) {
    startWith(40, R"(<objective type="health" amount="3"/>)");
    for (std::size_t move = 0; play().won != 1 && move < 5; ++move) playMove(move);
    ASSERT_EQ(play().won, 1);
    EXPECT_GE(play().moves, 35);
    const double won = game().elapsedSeconds();
    ASSERT_TRUE(game().runUntil([] { return drive::currentScreen() == "ResultsScreen"; }, 900));
    EXPECT_LE(game().elapsedSeconds() - won, 5 * 60);
}

} // namespace
} // namespace game
