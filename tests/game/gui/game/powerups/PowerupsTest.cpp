/*
 * Plays powerups on small staged boards and checks what each does to the tiles, the goals, the
 * moves, the score and the reported events. A board is drawn as a picture and staged, a button tap
 * arms a powerup, and a tap on a tile or a goal fires it. The tests then wait for a named logic
 * state, since the board has to be read between the recolouring or clearing and the refills that
 * follow. Every test runs once for each skin.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/powerups/PowerupBreakCrossEffect.h"
#include "game/models/GameState.h"
#include "host/gpu/Container.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "support/StagedLevel.h"

namespace game {
namespace {

using support::BoardPicture;
using support::codesOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The values are the places of the buttons in the bar, from 0, so the order here must follow the
// bar's.
enum Button { cross, clearGoal, matchAll };

// Collects the achievement ids shouted while it exists, so it has to be created before the powerup
// is fired. The set drops repeats, and emplace makes a string of its own from the view.
class AchievementTap final : public lkObject, public IListener {
public:
    static void declare(Type<AchievementTap>& type) { type.listen(msg::reportAchievement, &AchievementTap::note); }
    std::set<std::string> ids;

private:
    void note(std::string_view id) { ids.emplace(id); }
};

class Powerups : public support::StagedLevel {
protected:
    /// Fires the first button's powerup on the tile, and answers the board before it is searched.
    IntGrid recoloredFrom(drive::Cell cell) {
        // Arming comes first, as the tile tap is what fires the powerup. At "searching" the
        // recoloured tiles are still in place; any later and the matches would have been broken
        // and refilled.
        tapPowerup(cross);
        tapTile(cell);
        awaitLogic("searching");
        return tileCodes();
    }

    // The hole lies directly left of the centre, the cell at column 2, row 2 where the shapes are
    // fired, so a shape that stops at a hole differs from one that passes it. Dots never form a
    // run among themselves.
    const BoardPicture holed{".....", ".....", ".#0..", ".....", "....."};
};

INSTANTIATE_TEST_SUITE_P(Skins, Powerups, support::bothSkins);

// Progress is 8 though only seven tiles change colour: the column counts five, the row three, and
// the tile at the crossing counts in both. The tap at 0, 0 while the board is busy must not spend
// a second charge.
TEST_P(Powerups, TheCrossStopsAtAHoleAndCostsAChargeButNoMove) {
    stage({.board = holed});
    EXPECT_EQ(recoloredFrom({2, 2}), codesOf({"..0..", "..0..", ".#000", "..0..", "..0.."}));
    tapTile({0, 0});
    awaitLogic("idle");

    EXPECT_EQ(play().goals.at(0).progress, 8);
    EXPECT_EQ(play().moves, 5);
    EXPECT_EQ(blob().consumableCount("powerup1"), 1);
    EXPECT_EQ(events("used_powerup").at(0).get("powerup_id"), "powerup1");
}

// Four beams, right, down, left and up, that run on past the board's edges, over the goals and the score.
TEST_P(Powerups, TheCrossBeamsAreNotCutAtTheBoard) {
    stage({.board = holed});
    tapPowerup(cross);
    tapTile({2, 2});
    const auto crosses = onScreen<PowerupBreakCrossEffect>();
    ASSERT_EQ(crosses.size(), 1U);
    std::vector<double> turns;
    for (const lkGpuAnimatedSpriteNode* beam : onScreen<lkGpuAnimatedSpriteNode>(*crosses[0])) {
        turns.push_back(beam->rotation());
    }
    EXPECT_THAT(turns, ElementsAre(0, 90, 180, 270));
    // Walks from the effect's own content up through every parent, since a clip rectangle on any
    // container above would cut the beams too. Nodes that are not containers give a null layer and
    // pass.
    for (const host::SceneObject* node = crosses[0]->gpuTransform().content().get(); node; node = node->parent()) {
        const auto* layer = dynamic_cast<const host::gpu::Container*>(node);
        EXPECT_FALSE(layer && layer->clipRect());
    }
}

// The row reaches column 0 beyond the hole, where the cross stops short of it; the plus takes just
// the direct neighbours. The data file is replaced before the board is staged, and each case puts
// its link on the first button's powerup.
TEST_P(Powerups, TheOtherShapesCanBeNamedInTheData) {
    const std::pair<const char*, BoardPicture> cases[] = {
        {"PowerupBreakRow", {".....", ".....", "0#000", ".....", "....."}},
        {"PowerupBreakColumn", {"..0..", "..0..", ".#0..", "..0..", "..0.."}},
        {"PowerupBreakPlus", {".....", "..0..", ".#00.", "..0..", "....."}},
    };
    for (const auto& [link, expected] : cases) {
        replaceAppFile("gamedata/powerups.xml", fmt::format(R"(<powerups>
            <powerup id="powerup1"><link>{}</link><texture>powerup_cross</texture></powerup>
            <powerup id="powerup2"><texture>powerup_completeGoal</texture></powerup></powerups>)",
                                                            link));
        stage({.board = holed});
        EXPECT_EQ(recoloredFrom({2, 2}), codesOf(expected)) << link;
    }
}

// The first tap arms and the second disarms. The ordinary move afterwards takes the moves from 5
// to 4 and completes a turn, so a use that was booked late would show as well.
TEST_P(Powerups, PuttingOneAwaySpendsNothing) {
    stage({.board = holed});
    for (const Button button : {cross, clearGoal}) {
        tapPowerup(button);
        EXPECT_EQ(play().logic, "powerup");
        tapPowerup(button);
        EXPECT_EQ(play().logic, "idle");
    }
    playMove({{0, 0}, {1, 0}});
    EXPECT_EQ(play().moves, 4);
    EXPECT_EQ(gameState().sessionStats.total_powerups_used, 0);
    EXPECT_THAT(events("used_powerup"), IsEmpty());
}

TEST_P(Powerups, OneArmedInTheLastFrameOfATurnStaysArmed) {
    stage({.board = holed});
    // Looked up before the drag, because the press and the release go to a bare point while the
    // turn is running.
    const Point button = drive::Session::findTarget("activatePowerup").value().area.center();
    game().drag({{0, 0}, {1, 0}});
    game().press(button);
    awaitLogic("endTurn");
    game().release(button);
    // A few more frames, so that a reset at the end of the turn would have shown by now.
    game().frames(5);
    EXPECT_EQ(play().logic, "powerup");
}

// While this powerup is armed a drag moves no tile, and the back key after its use opens no pause
// menu. Clearing the second goal wins with the single move unspent, which gives exactly one
// bonus_move event.
TEST_P(Powerups, TheGoalPowerupClearsAnyGoalAndCanWinTheLevel) {
    stage({.board = holed, .goals = goal("plus", 1) + goal("shield", 0, 4), .moves = 1});
    tapPowerup(clearGoal);
    game().drag({{0, 0}, {1, 0}});
    EXPECT_EQ(tileCodes(), codesOf(holed));

    tap("objectiveClicked");
    pressBack();
    EXPECT_FALSE(showsText("Resume"));
    awaitLogic("idle");
    EXPECT_THAT(play().goals, SizeIs(1));
    EXPECT_EQ(play().moves, 1);

    tapPowerup(clearGoal);
    tap("objectiveClicked");
    awaitScreen("ResultsScreen");
    EXPECT_EQ(events("level_result").at(0).get("powerups_used"), 2);
    EXPECT_THAT(events("used_powerup"), SizeIs(2));
    EXPECT_THAT(events("bonus_move"), SizeIs(1));
}

TEST_P(Powerups, MatchAllClearsTheBoardOnceALevel) {
    startLevel("2");
    blob().setCurrentAvatar("avatar4");
    stage({.board = {"010", "1#1", "014"}, .goals = goal("health", 0, 30) + goal("health", 1, 30)});
    const auto& achievements = lk::create<AchievementTap>();
    // A favoured colour would multiply its part of the score checked below.
    gameState().favoredColors = {};
    // The match-all groups by the level's colours: here those on the board and one that is not.
    gameState().tileTypes = {5, 4, 1, 0};
    tapPowerup(matchAll);
    tapTile({0, 0});
    awaitLogic("dropping");
    EXPECT_EQ(tileCodes()[(Cell{1, 1})], Globals::TILE_EMPTY);
    // Three tiles of colour 0, four of colour 1 and one of colour 4, each colour scored as a
    // single match.
    EXPECT_EQ(play().score, 300 + 500 + 50);
    // Before the refills, which draw from every colour of the level, can add to the goals.
    EXPECT_EQ(play().goals.at(0).progress, 3);
    EXPECT_EQ(play().goals.at(1).progress, 4);
    awaitLogic("idle");

    // The size is that of the whole grid, with the hole counted in.
    EXPECT_THAT(achievements.ids, ElementsAre("board_cleared_3x3"));
    tapPowerup(matchAll);
    EXPECT_EQ(play().logic, "idle");
    awaitText("Powerup used!");
}

// Ids name the rows first: 5 rows by 6 columns has one, while 6 by 5 has none.
TEST_P(Powerups, ABoardClearedToTheLastTileCountsOnlyForTheSizesThatHaveAnAchievement) {
    const struct {
        int rows;
        int cols;
        std::set<std::string> ids;
    } boards[] = {{5, 6, {"board_cleared_5x6"}}, {6, 5, {}}, {4, 5, {}}};
    startLevel("2");
    blob().setCurrentAvatar("avatar4");
    for (const auto& [rows, cols, ids] : boards) {
        stage(
            {.board = BoardPicture(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'))});
        // A new listener for each board, so ids from the round before are not counted again.
        const auto& achievements = lk::create<AchievementTap>();
        tapPowerup(matchAll);
        tapTile({0, 0});
        awaitLogic("idle");
        EXPECT_EQ(achievements.ids, ids) << rows << " rows, " << cols << " columns";
    }
}

} // namespace
} // namespace game
