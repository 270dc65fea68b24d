/*
 * Plays levels with chosen goals and checks the strip that shows them: where each goal stands,
 * what it counts, how the goal powerup clears one and how the queue moves up. The fixture builds
 * level 2 from a list of goals, starts it, grants powerup charges and creates a listener that
 * counts the strip's answers. Tests then arm the powerup and tap a goal, send the powerup's
 * message themselves or make moves, and wait until the board takes input again. Slots are looked
 * up anew on each call, so a test that follows one widget through a move keeps a link to it. The
 * shared tests run under both skins, and two derived fixtures hold those that fit just one.
 */
#include "game/core/Blob.h"
#include "game/gui/game/display/GoalCounter.h"
#include "game/gui/game/display/GoalParade.h"
#include "game/gui/game/display/GoalsRemaining.h"
#include "game/gui/game/display/PatternBadge.h"
#include "game/gui/game/display/VictoryBanner.h"
#include "game/gui/game/display/dragon/DragonGoalWidget.h"
#include "game/gui/game/display/dragon/GoalGemWidget.h"
#include "game/gui/game/display/dragon/GoalHealthBarWidget.h"
#include "game/gui/game/display/dragon/GoalImpWidget.h"
#include "host/gpu/Image.h"
#include "host/gpu/Texture.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

// Listens in on the messages that the tests wait for. It counts the answers instead of noting that
// one came, so an answer given twice for one shout is caught as well.
class Ear final : public lkObject, public IListener {
public:
    static void declare(Type<Ear>& type) {
        type.listen(msg::matchExecutionComplete, &Ear::answered);
        type.listen(msg::victoryBannerReady, &Ear::ready);
    }

    int answers = 0;
    bool bannerReady = false;

private:
    void answered() { ++answers; }
    void ready() { bannerReady = true; }
};

class GoalParadeTest : public support::SkinFixture {
protected:
    /// Each goal is a type and an amount; their colours go round the level's three.
    void useGoals(int shown, const std::vector<std::pair<std::string, int>>& goals) {
        std::string list;
        // Seven goals get the colours 0, 1, 2, 0, 1, 2, 0, so the level's three tile types are
        // enough for a list of any length.
        int color = 0;
        for (const auto& [type, amount] : goals) {
            list += fmt::format(R"(<objective type="{}" tile_type="{}" amount="{}"/>)", type, color++ % 3, amount);
        }
        replaceLevelTwo(fmt::format(R"(<grid_layout id="4x4"/><tile_types>0,1,2</tile_types><scores>1,2,3</scores>
                                       <objectives type="list" moves="40" shown="{}">{}</objectives>)",
                                    shown, list));
    }

    void startWith(int shown, const std::vector<std::pair<std::string, int>>& goals) {
        useGoals(shown, goals);
        startLevel("2");
        // The charges are added once the level is up, and the message then lets the powerup's
        // button take in its new count.
        blob().addConsumable("powerup2", 5);
        shout(msg::updateSpecificPowerupCharge, "powerup2");
        // Each start makes a new listener, so a test that starts several levels counts answers
        // from zero in each.
        ear = lk::create<Ear>();
    }

    template <class T>
    static T& theOne() {
        // Takes the first widget of the type and throws if there is none; it does not check that
        // there is just one.
        return *onScreen<T>().at(0);
    }

    // Names whatever stands in the slot at the moment of the call, which is another widget once
    // the queue has moved up.
    static GoalWidget& goal(std::size_t slot) { return theOne<GoalParade>().objectives().at(slot); }
    static std::string count(const GoalWidget& goal) { return onScreen<lkGpuTextNode>(goal).at(0)->text(); }

    /// Where the goals stand, as shares of the parade's width.
    static std::vector<double> places() {
        auto& parade = theOne<GoalParade>();
        std::vector<double> shares;
        for (GoalWidget& goal : parade.objectives()) {
            // Rounds the share to two decimals, so places can be compared exactly: 0.2496 of the
            // width becomes 0.25.
            shares.push_back(std::round(100 * goal.centerX() / parade.frame().width()) / 100);
        }
        return shares;
    }

    static Point onStage(GoalWidget& goal, double rightOfCenter = 0) {
        // Turns a point in the strip's units into stage coordinates, which is what a tap takes.
        // The offset moves it sideways from the goal's centre.
        return theOne<GoalParade>().gpuTransform().localToGlobal({goal.centerX() + rightOfCenter, 120});
    }

    void armGoalPowerup() {
        // Several buttons can offer the same action, so the one furthest right is taken. At least
        // one has to be left after the filter, as the maximum of an empty range is undefined.
        auto buttons = drive::targets();
        std::erase_if(buttons, [](const drive::Target& target) { return target.action != "activatePowerup"; });
        game().tap(std::ranges::max(buttons, {}, [](const auto& button) { return button.area.x; }).area.center());
        game().frames(10);
        // Confirms that the button chosen by its position was the goal powerup's and not that of
        // another powerup.
        ASSERT_EQ(gameState().activePowerupID, "powerup2");
    }

    void clearGoal(std::size_t slot) {
        // Arming comes first, because a goal ignores a tap while no powerup is armed.
        armGoalPowerup();
        game().tap(onStage(goal(slot), 20));
    }

    bool awaitMove() {
        // Both conditions are needed: the game may be ready for a move while the tiles are still
        // closed. The result is false if that does not come about within the limit.
        return game().runUntil([] { return play().awaitsMove() && play().tilesTakeInput; }, 20);
    }

    Link<Ear> ear;
};

INSTANTIATE_TEST_SUITE_P(Skins, GoalParadeTest, support::bothSkins);

TEST_P(GoalParadeTest, GoalsStandInTheirSlotsAndTheTabCountsTheRest) {
    const struct {
        int shown;
        std::size_t goals;
        std::vector<double> places;
        // The places depend on the number of slots, not of goals: with five slots and three goals
        // they stay at 0, 0.25 and 0.5 instead of spreading out. Goals beyond the slots wait, so
        // seven goals in three slots leave four.
        int waiting;
    } cases[] = {{1, 2, {0.5}, 1}, {2, 2, {0.25, 0.75}, 0}, {3, 7, {0, 0.5, 1}, 4}, {5, 3, {0, 0.25, 0.5}, 0}};
    for (const auto& level : cases) {
        // The braces hold a count and a value, so this makes that many copies of the same goal.
        startWith(level.shown, {level.goals, {"health", 3}});
        EXPECT_EQ(places(), level.places);
        EXPECT_EQ(theOne<GoalsRemaining>().left(), level.waiting);
    }
}

TEST_P(GoalParadeTest, TheGoalPowerupCountsOutTheMissingPointsThenTheQueueMovesUp) {
    startWith(3, {{"health", 9}, {"health", 3}, {"shield", 5}, {"health", 7}});
    // The link follows this one widget after it has left its slot, and goes empty once the widget
    // is gone.
    const Link<GoalWidget> cleared = goal(1);
    clearGoal(1);

    std::vector<std::string> counts;
    game().runUntil([&] {
        // Notes a count only when it differs from the last one, so each step appears once however
        // many frames it is shown for. The run ends when another widget takes over the slot.
        if (counts.empty() || counts.back() != count(cleared)) counts.push_back(count(cleared));
        return &goal(1) != cleared.get();
    });
    EXPECT_THAT(counts, ElementsAre("0/3", "1/3", "2/3", "3/3"));
    EXPECT_EQ(ear->answers, 0) << "the next goal has not arrived yet";

    ASSERT_TRUE(awaitMove());
    EXPECT_TRUE(game().runUntil([&] { return !cleared; }, 10));
    EXPECT_EQ(ear->answers, 1);
    EXPECT_THAT(places(), ElementsAre(0, 0.5, 1));
    // The shield moves from the third slot to the second and the waiting goal of 7 takes the
    // third. A health goal shows progress and amount, a shield the bare number.
    EXPECT_THAT((std::vector{count(goal(0)), count(goal(1)), count(goal(2))}), ElementsAre("0/9", "5", "0/7"));
    EXPECT_EQ(theOne<GoalsRemaining>().left(), 0);
}

TEST_P(GoalParadeTest, APatternGoalShowsItsShapeAndYieldsToTheGoalPowerup) {
    // An amount means nothing to a pattern, and must not print over its shape.
    startWith(3, {{"plus", 0}, {"langle", 2}, {"health", 9}});
    for (const std::size_t slot : {0, 1}) {
        EXPECT_EQ(onScreen<PatternBadge>(goal(slot)).size(), 1u);
        EXPECT_EQ(count(goal(slot)), "");
    }

    clearGoal(0);
    ASSERT_TRUE(awaitMove());
    EXPECT_EQ(ear->answers, 1);
    // With its neighbour cleared, the second pattern has moved up into the first slot.
    EXPECT_EQ(goal(0).info().type, "langle");
}

TEST_P(GoalParadeTest, ALongHealthBarWrapsAboutItsMiddle) {
    if (std::string_view(GetParam()) == "cake") GTEST_SKIP() << "customers have no health bar";
    startWith(1, {{"health", 8}});
    auto& bar = *onScreen<GoalHealthBarWidget>(goal(0)).at(0);
    // Groups the pips by height; the map sorts by it, so the first entry is the upper row. Pips of
    // a row need exactly the same y to end up together.
    std::map<double, std::vector<double>> rows;
    for (const lkGpuSpriteNode* pip : bar.creations<lkGpuSpriteNode>()) {
        rows[pip->y()].push_back(pip->x() + pip->width() / 2);
    }
    ASSERT_EQ(rows.size(), 2u);
    const auto middle = [](const std::vector<double>& row) {
        // The middle lies halfway between the outermost centres: pips centred at 10, 20 and 30
        // give 20, and so would a pair at 15 and 25.
        return (std::ranges::min(row) + std::ranges::max(row)) / 2;
    };
    EXPECT_EQ(rows.begin()->second.size(), 6u);
    EXPECT_DOUBLE_EQ(middle(rows.rbegin()->second), middle(rows.begin()->second));
}

TEST_P(GoalParadeTest, OnlyAStandingGoalTakesATapAndOnlyWhileThePowerupIsArmed) {
    startWith(3, {{"health", 9}, {"health", 9}, {"health", 1}});
    // No powerup is armed yet, so this tap must leave the goal uncompleted.
    game().tap(onStage(goal(0)));
    EXPECT_FALSE(goal(0).info().completed);

    const Link<GoalWidget> leaving = goal(2);
    clearGoal(2);
    ASSERT_TRUE(awaitMove());
    armGoalPowerup();
    // The cleared goal's widget has to be there still, or the count of two below would say nothing
    // about a goal on its way out.
    ASSERT_TRUE(leaving);
    EXPECT_EQ(std::ranges::count(drive::targets(), "objectiveClicked", &drive::Target::action), 2);

    tap("deactivatePowerup");
    // The count is read after disarming, so that the comparison covers the tap alone.
    const int charges = blob().consumableCount("powerup2");
    game().tap(onStage(goal(0)));
    EXPECT_EQ(blob().consumableCount("powerup2"), charges);
}

TEST_P(GoalParadeTest, WithNothingToShowTheAnswerStillFollowsTheShout) {
    startWith(1, {{"health", 9}});
    // This objective belongs to no goal of the level, so the strip has no widget to play the match
    // on.
    LevelObjective stranger;
    shout(msg::powerupExecuteMatchOnGoals, stranger);
    // The answer may not come from inside the shout: whoever sends it would then be answered
    // before the call had returned. It has to follow later, and once.
    EXPECT_EQ(ear->answers, 0);
    game().seconds(1);
    EXPECT_EQ(ear->answers, 1);
}

TEST_P(GoalParadeTest, AShieldThatSurvivesTheTurnShowsItsFullCountAgain) {
    startWith(3, {{"shield", 90}, {"shield", 90}, {"shield", 90}});
    // Joins the three counts into one text, so a change to any of the shields is noticed.
    const auto dented = [] { return count(goal(0)) + count(goal(1)) + count(goal(2)) != "909090"; };
    // The planner would not bother with shields that it cannot break.
    drive::Play now = play();
    // Only this copy of the state is relabelled, so the planner aims at the goals while the game
    // still has its shields.
    for (drive::Goal& shield : now.goals) shield.type = "health";
    game().drag(drive::planDrag(now, drive::Skill::skilled().foresight, game().host().random()));
    // A shield has to be seen losing points first; otherwise the full counts at the end would also
    // fit a drag that hit none.
    EXPECT_TRUE(game().runUntil(dented, 10));
    ASSERT_TRUE(awaitMove());
    EXPECT_FALSE(dented());
}

TEST_P(GoalParadeTest, TheStripFollowsTheGoalListThroughAWholeLevelAndTheWinIsAnnounced) {
    startWith(4,
              {{"health", 1}, {"health", 4}, {"row3", 0}, {"health", 2}, {"shield", 3}, {"col3", 0}, {"health", 12}});
    drive::Player player(game(), drive::Skill::skilled());
    while (drive::logicState() != "startVictory") {
        const auto shown = gameState().shownGoals();
        ASSERT_EQ(theOne<GoalParade>().objectives().size(), shown.size());
        for (std::size_t slot = 0; slot < shown.size(); ++slot) {
            const LevelObjective& info = *shown[slot];
            // Compares addresses, not contents, since two goals with the same type and amount
            // would look equal while standing in the wrong order.
            EXPECT_EQ(&goal(slot).info(), &info);
            // Patterns and shields do not show progress against an amount, so only health goals
            // are compared in this form.
            if (info.type != "health") continue;
            EXPECT_EQ(count(goal(slot)), fmt::format("{}/{}", info.progress, info.amount));
        }
        player.move();
        // Gives the move a few frames to get under way. Without them the wait below could end at
        // once on the state from before the move.
        game().frames(5);
        ASSERT_TRUE(game().runUntil([] { return play().awaitsMove() || drive::logicState() == "startVictory"; }));
    }

    ASSERT_TRUE(game().runUntil([&] { return ear->bannerReady; }, 10));
    EXPECT_FALSE(theOne<GoalsRemaining>().gpuTransform().isOnStage());
    auto& bonus = theOne<VictoryBonusBanner>().gpuTransform();
    // The bonus is still invisible when the banner reports ready, and fades in after that.
    EXPECT_EQ(bonus.alpha(), 0);
    EXPECT_TRUE(game().runUntil([&] { return bonus.alpha() >= 1; }, 3));
}

/// Where an image's pixels fall on the stage.
Rect drawnOnStage(const host::gpu::Image& image) {
    // The trim is given in shares of the image: with a box 80 wide, a trim from 0.25 to 0.75
    // covers 20 to 60. Both corners are then carried over to the stage, so scaling on the way is
    // included.
    const Rect box = image.localBounds();
    const Rect& trim = image.texture()->trim();
    const Point from = image.localToGlobal({trim.x * box.width, trim.y * box.height});
    const Point to = image.localToGlobal({trim.right() * box.width, trim.bottom() * box.height});
    return Rect::between(from, to);
}

// A gem's box may reach past the screen's edge; what is drawn in it may not.
TEST_P(GoalParadeTest, CountsStayOnScreenAndClearOfEachOther) {
    for (const Size size : {Size{640, 1136}, Size{1080, 2340}}) {
        options.launch.stageSize = size;
        startWith(4, {4, {"health", 18}});
        // The stage position up to which the goals so far reach. It starts at zero, so the first
        // counter has to lie within the left edge.
        double taken = 0;
        for (GoalWidget& goal : theOne<GoalParade>().objectives()) {
            for (GoalCounter* counter : onScreen<GoalCounter>(goal)) {
                const double width = counter->frame().width();
                EXPECT_LE(width, 86) << "a long health bar wraps";
                EXPECT_GT(counter->gpuTransform().localToGlobal({}).x, taken);
                // The last one may end on the edge itself: under a pixel past it shows nothing.
                const double edge = size.width + 0.5;
                // Other counters are held to their whole frame. A gem is judged by its texts and
                // the drawn part of its pictures instead.
                if (!dynamic_cast<GoalGemWidget*>(counter)) {
                    EXPECT_LT(counter->gpuTransform().localToGlobal({width, 0}).x, edge);
                    continue;
                }
                for (const lkGpuTextNode* count : onScreen<lkGpuTextNode>(*counter)) {
                    EXPECT_LT(count->localToGlobal({count->bounds().right(), 0}).x, edge) << count->text();
                }
                for (const lkGpuSpriteNode* picture : onScreen<lkGpuSpriteNode>(*counter)) {
                    EXPECT_LT(drawnOnStage(picture->image()).right(), edge);
                }
            }
            // A goal takes up the room to 36 units right of its centre; the next goal's counters
            // have to start beyond that.
            taken = onStage(goal, 36).x;
        }
    }
}

// A class of its own gives these tests a separate suite, so they run under the dragon skin alone
// while using the same helpers.
class DragonParade : public GoalParadeTest {};
INSTANTIATE_TEST_SUITE_P(Dragon, DragonParade, testing::Values("dragon"));

// In the goal's own units: a health goblin stands left of the middle with its gem in front of it; a shield goblin,
// at half the scale, stands right of it with the gem on its back.
TEST_P(DragonParade, EachKindOfGoalStandsWhereItsLayoutSays) {
    struct Layout {
        const char* type;
        double impScale, impX, gemX, gemY;
        Point target;
    };
    for (const Layout& want :
         {Layout{"health", 0.25, 46, 64, 170, {46.75, 210}}, Layout{"shield", 0.125, 78, 56, 164, {64, 178}}}) {
        startWith(1, {{want.type, 3}});
        // Casting to a reference throws if the goal is of another kind, so the test fails here
        // instead of measuring the wrong widget.
        auto& widget = dynamic_cast<DragonGoalWidget&>(goal(0));
        auto& imp = *onScreen<GoalImpWidget>(widget).at(0);
        EXPECT_EQ(imp.transformScale(), want.impScale) << want.type;
        EXPECT_EQ(Point(imp.transformX(), imp.transformY()), Point(want.impX, 192)) << want.type;
        const lkGpuTransformNode& gem = onScreen<GoalGemWidget>(widget).at(0)->gpuTransform();
        EXPECT_EQ(Point(gem.x(), gem.y()), Point(want.gemX, want.gemY)) << want.type;
        // The target is given in stage coordinates and brought back into the goal's own units,
        // which makes the expected numbers independent of the stage's size.
        const Point target = widget.gpuTransform().globalToLocal(widget.getFireBallGlobalTargetPosition());
        EXPECT_NEAR(target.x, want.target.x, 1e-6) << want.type;
        EXPECT_NEAR(target.y, want.target.y, 1e-6) << want.type;
        for (GoalHealthBarWidget* bar : onScreen<GoalHealthBarWidget>(widget)) {
            // Works out at 26.5 and 73, where 46 and 170 are the goblin's x and the gem's y in the
            // health layout. A goal without a bar skips the loop.
            EXPECT_EQ(Point(bar->transformX(), bar->transformY()), Point(46 - 39.0 / 2, 170 - 86 - 7 - 4));
        }
    }
}

// The last slot's centre is nearer the screen's edge than half a gem, so the treasure must be narrower than its gem.
TEST_P(DragonParade, TheTreasuresOfAFullStripStayOnScreen) {
    for (const Size size : {Size{640, 1136}, Size{720, 1560}}) {
        options.launch.stageSize = size;
        startWith(3, {{"health", 3}, {"health", 3}, {"health", 3}});
        for (GoalWidget& goal : theOne<GoalParade>().objectives()) {
            const lkGpuSpriteNode& icon = *onScreen<lkGpuSpriteNode>(*onScreen<GoalGemWidget>(goal).at(0)).at(0);
            const host::gpu::Texture& treasure = *icon.image().texture();
            // The right end of the visible pixels: a texture 100 wide whose trim starts at 0.1 and
            // spans 0.8 ends at 90. Empty margin beyond that may lie off the screen.
            const double right = (treasure.trim().x + treasure.trim().width) * treasure.width();
            EXPECT_LT(icon.localToGlobal({right, 0}).x, size.width + 0.5) << "at " << size.width << " wide";
        }
    }
}

// The last slot stands nearer the screen's edge than the rest. A pose that reaches the edge of its canvas is cut
// there, whatever the slot.
TEST_P(DragonParade, EveryPoseOfAGoblinInTheLastSlotIsWholeAndOnScreen) {
    for (const Size size : {Size{640, 1136}, Size{720, 1560}}) {
        for (const int shown : {3, 4, 5}) {
            options.launch.stageSize = size;
            // Round brackets make as many copies as there are slots, so the strip is full and the
            // last goal stands in its outermost slot. Just that one changes its type below.
            std::vector<std::pair<std::string, int>> goals(static_cast<std::size_t>(shown), {"health", 3});
            for (const char* last : {"shield", "health"}) {
                goals.back().first = last;
                startWith(shown, goals);
                auto& imp = *onScreen<GoalImpWidget>(goal(static_cast<std::size_t>(shown - 1))).at(0);
                auto& body = *onScreen<lkGpuAnimatedSpriteNode>(imp).at(0);
                const std::string where = fmt::format("a {} goblin, last of {}, at {} wide", last, shown, size.width);
                const auto& shadow = *onScreen<lkGpuSpriteNode>(imp).at(0);
                EXPECT_LT(drawnOnStage(shadow.image()).right(), size.width + 0.5) << "the shadow of " << where;
                for (const char* name : {"run", "hit", "die"}) {
                    const int frames = body.animation(name)->numFrames();
                    // An animation without frames would pass the loop below without a single
                    // check.
                    ASSERT_GT(frames, 0) << name;
                    for (int frame = 0; frame < frames; ++frame) {
                        // Each frame brings its own picture, so the trim and the drawn area are
                        // read again after every step.
                        body.gotoAndStop(name, frame);
                        const Rect& trim = body.image().texture()->trim();
                        const std::string pose = fmt::format("{} {} of {}", name, frame, where);
                        // A trim that starts at 0 or ends at 1 means that pixels touch the
                        // canvas's edge. The left, top and right edges are checked.
                        EXPECT_TRUE(trim.x > 0 && trim.y > 0 && trim.right() < 1) << pose << " is cut";
                        EXPECT_LT(drawnOnStage(body.image()).right(), size.width + 0.5) << pose;
                    }
                }
            }
        }
    }
}

// Does the same for the cake skin, whose pastries and their timing exist only there.
class CakeParade : public GoalParadeTest {};
INSTANTIATE_TEST_SUITE_P(Cake, CakeParade, testing::Values("cake"));

TEST_P(CakeParade, TheSpoutShootsAPastryAPointAndThePackageCountsEachAsItLands) {
    startWith(1, {{"health", 3}});
    ASSERT_TRUE(awaitMove());
    // Sounds from the start of the level are dropped, since the shots below are recognised by
    // their sound.
    game().takeSounds();
    const double start = game().elapsedSeconds();
    // When each pastry left, each count was shown and the answer came, in seconds after the shout.
    std::vector<double> shots;
    std::vector<double> counts;
    double answered = 0;
    // Sends the powerup's message directly, so the times run from the shout itself without the
    // arming and the tap.
    shout(msg::powerupExecuteMatchOnGoals, *gameState().objectives.at(0));
    std::string shown = count(goal(0));
    game().runUntil(
        [&] {
            const double now = game().elapsedSeconds() - start;
            for (const std::string& sound : game().takeSounds()) {
                if (sound == "cancelButton") shots.push_back(now);
            }
            // Looks at the count once a frame and notes the time when it has changed, so a time
            // can be off by a frame.
            if (count(goal(0)) != shown) counts.push_back(now);
            shown = count(goal(0));
            if (ear->answers > 0) answered = now;
            return answered > 0;
        },
        2);

    const auto near = [](std::vector<double> times) {
        std::vector<testing::Matcher<double>> matchers;
        // Allows one frame at 60 a second either way. The list must also match in length, so a
        // missing or an extra shot fails.
        for (const double time : times) matchers.push_back(testing::DoubleNear(time, 1.0 / 60));
        return testing::ElementsAreArray(matchers);
    };
    // The pastries leave 0.08 seconds apart and each is counted 0.18 after it left: the first goes
    // at 0.2 and lands at 0.38. The answer follows 0.12 after the last one, at 0.66.
    EXPECT_THAT(shots, near({0.2, 0.28, 0.36}));
    EXPECT_THAT(counts, near({0.38, 0.46, 0.54}));
    EXPECT_EQ(shown, "3/3");
    EXPECT_NEAR(answered, 0.66, 1.0 / 60);
}

} // namespace
} // namespace game
