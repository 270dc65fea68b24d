/*
 * Checks the tween engine by moving plain numbers with hand-fed time and comparing them with
 * values worked out beforehand. Tests build tweens, timelines, flings and delayed calls on one
 * engine, then step it by seconds or by sixtieths of a second. Callbacks append words to one
 * string, so its content shows which of them ran and in what order, and exceptions that escape a
 * callback or setter are read from the captured log.
 */
#include <numbers>
#include <stdexcept>

#include <gmock/gmock.h>

#include "host/tween/Tweens.h"
#include "support/CapturedLog.h"

namespace host {
namespace {

TweenProperty property(double& value) {
    // The address identifies the property when tweens are killed by it, and the two functions hold
    // a reference, so the number must outlive the tween.
    return {&value, [&value] { return value; }, [&value](double next) { value = next; }};
}

struct TweensTest : testing::Test {
    // The fixture is the target, which is what killTweensOf(this) matches.
    Tween linear(double seconds) { return tweens.tween(this, seconds).ease(Ease::linear); }
    auto note(const char* text) {
        return [this, text] { calls += text; };
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) tweens.advance(1.0 / 60);
    }

    support::CapturedLog log;
    Tweens tweens;
    double x = 0;
    double y = 0;
    std::string calls;
};

TEST(Ease, EveryCurveIsContinuousAndHasItsShape) {
    // The loop ends at bounceInOut, so a curve declared after it would not be checked.
    for (int index = 0; index <= static_cast<int>(Ease::bounceInOut); ++index) {
        for (int step = 0; step < 1000; ++step) {
            const auto ease = static_cast<Ease>(index);
            // A thousandth of the way may change the value by 0.01 at most, which lets steep
            // curves pass but no jump.
            ASSERT_NEAR(eased(ease, step / 1000.0), eased(ease, (step + 1) / 1000.0), 0.01) << index << " " << step;
        }
    }
    // Worked by hand: 1 - 0.5² = 0.75, 0.5⁴ = 0.0625 and 4 · 0.25³ = 0.0625.
    EXPECT_DOUBLE_EQ(eased(Ease::quadOut, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(eased(Ease::quartIn, 0.5), 0.0625);
    EXPECT_DOUBLE_EQ(eased(Ease::cubicInOut, 0.25), 0.0625);
    EXPECT_NEAR(eased(Ease::backOut, 0.58), 1.1, 0.001);
    EXPECT_NEAR(eased(Ease::bounceOut, 1 / 2.75), 1, 1e-9);
    EXPECT_NEAR(eased(Ease::bounceOut, 1.5 / 2.75), 0.75, 1e-9);
}

TEST_F(TweensTest, FromJumpsAtOnceAndToReadsItsStartAfterTheDelay) {
    y = 8;
    // After 1.5 seconds, one of them delay, the tween is half done. x was moved to 10 during the
    // delay, so it stands between 10 and 20 at 15; y runs from 0 back to its old 8 and stands at
    // 4.
    const Tween tween = linear(1).to(property(x), 20).from(property(y), 0).delay(1).onComplete(note("done"));
    EXPECT_EQ(y, 0);
    tweens.advance(0.5);
    x = 10;
    tweens.advance(1);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 4);
    tweens.advance(9);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(calls, "done");
    EXPECT_FALSE(tween.active());
    EXPECT_EQ(tweens.size(), 0U);
}

TEST_F(TweensTest, AYoyoRestsAtItsFarEndAndComesBack) {
    // In half seconds: 4 on the way, 8 at the end, 8 through the repeat delay, then 4 and 0 on the
    // way back.
    linear(1).to(property(x), 8).repeat(1).repeatDelay(0.5).yoyo().onRepeat(note("turn ")).onComplete(note("done"));
    for (const double expected : {4, 8, 8, 4, 0}) {
        tweens.advance(0.5);
        EXPECT_EQ(x, expected);
    }
    EXPECT_EQ(calls, "turn done");

    const Tween endless = linear(1).to(property(x), 8).repeat(repeatForever).yoyo();
    // 1001 passes are over, so this one runs backwards, and a quarter into it x is 8 · 0.75 = 6.
    tweens.advance(1001.25);
    EXPECT_EQ(x, 6);
    EXPECT_TRUE(endless.active());
}

TEST_F(TweensTest, ANewTweenTakesOverOnlyItsPropertiesAndOnlyWhenItStarts) {
    linear(4).to(property(x), 4).to(property(y), 4).onComplete(note("old"));
    linear(1).to(property(x), -1).delay(1);
    // The second tween has only been waiting, so x still follows the first. It then goes from 1 to
    // -1 while y carries on to 3.
    tweens.advance(1);
    EXPECT_EQ(x, 1);
    tweens.advance(2);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 3);

    // A tween of no length still takes y over, which leaves the first one with no property.
    linear(0).to(property(y), 0);
    tweens.advance(0);
    tweens.advance(9);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(calls, "") << "a tween that lost everything must not complete";
}

TEST_F(TweensTest, KillsByPropertyTargetAndOwner) {
    linear(4).to(property(x), 4).to(property(y), 4);
    tweens.advance(1);
    tweens.killTweensOf(this, &x);
    tweens.advance(1);
    // Placed half a second ahead, so the kill must also reach a tween that has not started.
    tweens.timeline().at(0.5, this, 1).to(property(x), 100);
    tweens.killTweensOf(this);
    EXPECT_FALSE(tweens.isTweening(this));

    // The target is &x and the owner &calls. Killing by owner takes this tween, the timeline and
    // the owned call, and leaves the call without an owner.
    tweens.tween({&x, &calls}, 1).to(property(x), 100);
    tweens.timeline(&calls).call(0, note("timeline"));
    tweens.afterFrames(1, note("owned"), &calls);
    tweens.afterFrames(1, note("free"));
    tweens.killOwnedBy(&calls);
    tweens.advance(9);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(calls, "free");
}

TEST_F(TweensTest, EndsWithASharedTargetAndHandlesOutliveTheEngine) {
    auto shared = std::make_shared<double>(0);
    tweens.tween(shared, 1).to(property(*shared), 1).onComplete(note("done"));
    tweens.advance(0.5);
    // The setter refers to the number that is freed here, so the engine has to notice the lost
    // target before it calls the setter again.
    shared.reset();
    tweens.advance(1);
    EXPECT_EQ(calls, "");

    auto other = std::make_unique<Tweens>();
    Timeline timeline = other->timeline();
    Tween tween = timeline.at(0, this, 1);
    other.reset();
    timeline.restart();
    tween.to(property(x), 1).kill();
    EXPECT_FALSE(timeline.playing());
}

TEST_F(TweensTest, CallbacksMayKillStartAndThrow) {
    tweens.afterSeconds(0, [&] {
        tweens.killAll();
        // Calls added from inside a callback wait for the next frame even with no delay, and the
        // one that throws does not stop those after it.
        for (int i = 0; i < 100; ++i) tweens.afterSeconds(0, [] {});
        tweens.afterSeconds(0, [] { throw std::runtime_error("boom"); });
        tweens.afterSeconds(0, note("next frame"));
    });
    tweens.afterSeconds(0, note("killed"));
    frames(1);
    EXPECT_EQ(calls, "");
    frames(1);
    EXPECT_EQ(calls, "next frame");

    // The setter fails, yet over sixty frames the log gets a single entry and the tween still
    // completes.
    linear(1).to({&x, [] { return 0.0; }, [](double) { throw std::runtime_error("setter"); }}, 1).onComplete(note("!"));
    frames(60);
    EXPECT_EQ(calls, "next frame!");
    EXPECT_THAT(log.uncaught, testing::ElementsAre("boom", "setter"));
}

TEST_F(TweensTest, DelayedCallsCountOnlyUnpausedTime) {
    // A quarter second is 15 frames, so both calls are one frame short when the pause begins. The
    // held call has its own pause too, which resuming the engine does not lift.
    tweens.afterSeconds(0.25, note("s"));
    tweens.afterFrames(15, note("f"));
    Tween held = tweens.afterSeconds(0.25, note("h"));
    frames(14);
    held.pause();
    tweens.pause();
    frames(100);
    EXPECT_EQ(calls, "");
    tweens.resume();
    frames(1);
    EXPECT_EQ(calls, "sf");
    held.resume();
    frames(1);
    EXPECT_EQ(calls, "sfh");
}

TEST_F(TweensTest, CurvesPassThroughTheirValues) {
    x = 1;
    linear(1).through(property(x), {2.5, 1});
    tweens.advance(0.5);
    EXPECT_EQ(x, 2.5);
    tweens.advance(0.5);
    EXPECT_EQ(x, 1);

    x = 0;
    double heading = 9;
    // The legs are 100 and 300 long, so an even pace means sharing the time by length and not by
    // point. Fifty steps of about 8.3 make 415, a little over the straight 400 because the path
    // curves.
    linear(1).along(property(x), property(y), {{0, 0}, {100, 0}, {100, 300}}, property(heading));
    tweens.advance(0);
    EXPECT_NEAR(heading, 0, 0.02);
    for (int step = 0; step < 50; ++step) {
        const Point before{x, y};
        tweens.advance(0.02);
        EXPECT_NEAR((Point{x, y} - before).length(), 8.3, 0.6) << "the pace is uneven at step " << step;
    }
    EXPECT_EQ((Point{x, y}), (Point{100, 300}));
    EXPECT_NEAR(heading, std::numbers::pi / 2, 0.02);
}

TEST_F(TweensTest, ATimelinePlacesItsTweensAndReplaysThem) {
    Timeline timeline = tweens.timeline();
    // Added out of order on purpose: x goes to 8 in seconds 0 to 2 and back in 2 to 4, y follows
    // from 4 to 5, and the wait makes it 6. At double speed a pass takes 3 seconds, though
    // duration() still says 6.
    timeline.at(2, this, 2).to(property(x), 0).ease(Ease::linear);
    timeline.at(0, this, 2).to(property(x), 8).ease(Ease::linear);
    timeline.append(this, 0, 1).to(property(y), 1);
    timeline.wait(1).speed(2).onComplete([&] {
        calls += "done ";
        timeline.restart();
    });
    EXPECT_EQ(timeline.duration(), 6);

    for (int pass = 0; pass < 2; ++pass) {
        tweens.advance(1.5);
        EXPECT_EQ(x, 4);
        EXPECT_EQ(y, 0);
        tweens.advance(1);
        EXPECT_EQ(y, 1);
        tweens.advance(0.5);
    }
    EXPECT_EQ(calls, "done done ");
}

TEST_F(TweensTest, ATimelineCanBeEmptiedAndRefilledEvenFromItsOwnCallback) {
    Timeline timeline = tweens.timeline().onComplete(note("done"));
    frames(2);
    timeline.at(0, this, 1).to(property(x), 8);
    frames(10);
    timeline.rewind();
    timeline.clear();
    frames(100);
    EXPECT_EQ(x, 0);

    // The first call empties the timeline, so the second, due at the same moment, must not run.
    // Being empty does not count as completing either.
    timeline.call(0, [&] { timeline.clear(); }).call(0, note("cleared"));
    frames(2);
    EXPECT_EQ(calls, "");
    timeline.at(0, this, 1).by(property(x), 3);
    frames(60);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(calls, "done");
}

TEST_F(TweensTest, AThrowComesToRestWithinItsBounds) {
    struct Case {
        double start, velocity, overshootSeconds, rest;
        bool passesTop;
    };
    // A speed of 600 carries the value 240 further, from -500 to -260. Faster throws end at a
    // bound, passing the top on the way only if overshoot is allowed, and a start beyond the top
    // at 80 comes back to 0.
    for (const Case& c : {Case{-500, 600, 1, -260, false}, Case{-50, 3000, 1, 0, true}, Case{-50, 3000, 0, 0, false},
                          Case{-500, -9000, 1, -1000, false}, Case{80, 0, 1, 0, true}, Case{-7, 0, 1, -7, false}}) {
        x = c.start;
        const Tween glide = tweens.fling(
            this, property(x), {.velocity = c.velocity, .min = -1000, .overshootSeconds = c.overshootSeconds});
        double top = -1000;
        for (int frame = 0; frame < 600; ++frame) {
            frames(1);
            top = std::max(top, x);
        }
        EXPECT_FALSE(glide.active());
        EXPECT_EQ(x, c.rest) << c.start << " " << c.velocity;
        EXPECT_EQ(top > 0, c.passesTop) << c.start << " " << c.velocity;
    }
}

} // namespace
} // namespace host
