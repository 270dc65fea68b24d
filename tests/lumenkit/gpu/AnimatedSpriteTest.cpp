/*
 * Plays atlas animations on a sprite and compares the colour of the top left pixel, frame by
 * frame, with the expected run of letters. The four pictures of "run" are red, green, blue and
 * white, so a letter tells which picture was showing. Runner receives the loop and end hooks,
 * writes them to Trace and then calls whatever the test has put in atLoop or atEnd, which lets a
 * test act on the sprite from inside its own update.
 */
#include "lumenkit/Trace.h"
#include "lumenkit/gpu/GpuFixture.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace lumenkit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Runner final : public lkActor {
public:
    static void declare(Type<Runner>& type) {
        type.on(hook::onAnimationLoop, &Runner::onAnimationLoop);
        type.on(hook::onAnimationEnd, &Runner::onAnimationEnd);
    }

    Auto<lkGpuAnimatedSpriteNode> art;
    // Empty functions by default, so the hooks can call them without a check.
    std::function<void()> atEnd = [] {};
    std::function<void()> atLoop = [] {};

private:
    void onAnimationLoop(std::string_view name) {
        Trace::note(fmt::format("loop:{}", name));
        atLoop();
    }
    void onAnimationEnd(std::string_view name) {
        Trace::note(fmt::format("end:{}", name));
        // Last, because the test may release the runner here.
        atEnd();
    }
};

struct GpuAnimationTest : GpuFixture {
    GpuAnimationTest() {
        loadLibrary();
        // Gives the queued library a frame to load, since the animation is put together from its
        // atlas on the next line.
        frames();
        art.withAnimation("run", {}, 30).attach();
    }

    /// The colour shown now, and after each of that many frames.
    std::string film(int count) {
        // Taken before the first step, so the result has count + 1 letters.
        std::string colors = corner(1, 1);
        for (int i = 0; i < count; ++i) {
            frames();
            colors += corner(1, 1);
        }
        return colors;
    }

    // Must stand before art, which is bound to a member of the runner.
    Runner& runner = addActor<Runner>();
    lkGpuAnimatedSpriteNode& art = runner.art;
};

// At 30 pictures a second and 60 frames a second a picture lasts two frames: RRGGBBWW, then the
// loop. The cases share one sprite and run in order. Frame 99 is held at the last picture. A
// duration of 200 ms gives four pictures 50 ms each, three frames, and 0.5 begins at the third,
// blue. The last case keeps that pace, and its ten frames end before the twelve of a full run.
TEST_F(GpuAnimationTest, EveryWayOfPlayingShowsItsFramesOnTime) {
    const struct {
        std::function<void()> start;
        std::string shown;
        std::string told;
        bool stillPlaying;
    } cases[] = {
        {[&] { art.play("run"); }, "RRGGBBWWRRG", "loop:run", true},
        {[&] { art.play("run", false); }, "RRGGBBWWWWW", "end:run", false},
        {[&] { art.playReverse("run", false); }, "WWBBGGRRRRR", "end:run", false},
        {[&] { art.gotoAndPlay("run", 2); }, "BBWWRRGGBBW", "loop:run", true},
        {[&] { art.gotoAndPlayReverse("run", 1); }, "BBGGRRWWBBG", "loop:run", true},
        {[&] { art.gotoAndStop("run", 99).gotoAndStop("walk"); }, "WWWWWWWWWWW", "", false},
        {[&] { art.playForDuration("run", 200, 0.5); }, "BBBWWWRRRGG", "loop:run", true},
        {[&] { art.play("run"); }, "RRRGGGBBBWW", "", true},
    };
    EXPECT_EQ(film(0), ".");
    for (const auto& [start, shown, told, stillPlaying] : cases) {
        start();
        EXPECT_EQ(film(10), shown);
        EXPECT_EQ(Trace::take(), told) << shown;
        EXPECT_EQ(art.playing(), stillPlaying) << shown;
    }
}

TEST_F(GpuAnimationTest, AStepLongerThanSeveralRunsLoopsOnce) {
    art.play("run").setFps(600);
    // One frame of 1/60 second at 600 pictures a second moves on by 10 pictures, two runs and a
    // half: 10 mod 4 = 2, blue. The hook is still told once.
    EXPECT_EQ(film(1), "RB");
    EXPECT_EQ(Trace::take(), "loop:run");
}

TEST_F(GpuAnimationTest, PausingHoldsTheFrameAndResumingWakesOnlyWhatWasPlaying) {
    art.play("run", false).pause();
    EXPECT_EQ(film(3), "RRRR");
    art.resume();
    EXPECT_EQ(film(8), "RRGGBBWWW");
    art.pause();
    art.resume();
    // The run had already ended, so resume() has nothing to wake and white stays.
    EXPECT_EQ(film(2), "WWW");
}

TEST_F(GpuAnimationTest, ASingleFrameRestsAndSetsTheSize) {
    art.withAnimation("strip").center().play("strip");
    frames();
    EXPECT_FALSE(art.playing());
    // Half of the strip's width of 4. The pictures of "run" are 2 wide, so the pivot moves to 1
    // when the animation changes.
    EXPECT_EQ(art.pivotX(), 2);
    art.play("run");
    frames(2);
    EXPECT_EQ(art.currentFrame(), 1);
    EXPECT_EQ(art.pivotX(), 1);
}

TEST_F(GpuAnimationTest, TheEndHookMayStartAnotherAnimationOrReleaseTheNode) {
    runner.atEnd = [&] { art.gotoAndPlay("run", 1); };
    art.gotoAndPlay("run", 3, false);
    EXPECT_EQ(film(5), "WWGGGG");
    runner.atEnd = [&] { runner.release(); };
    art.gotoAndPlay("run", 3, false);
    // The release comes from within the sprite's own update, and the picture is gone from that
    // same frame on.
    EXPECT_EQ(film(3), "WW..");
}

TEST_F(GpuAnimationTest, TheLoopHookMaySwitchToAnAnimationThatRestsAtOnce) {
    art.withAnimation("strip");
    runner.atLoop = [&] { art.gotoAndPlay("strip", 0); };
    art.play("run");
    // Trace::take() turns non-empty when the loop hook has run, after 8 frames; the limit of 10
    // ends the wait if it never does.
    for (int frame = 0; frame < 10 && Trace::take().empty(); ++frame) frames();
    // After the hook returns, the update must not carry on with "run", or "strip" would be lost.
    EXPECT_EQ(art.currentAnimation(), "strip");
    EXPECT_FALSE(art.playing());
}

TEST_F(GpuAnimationTest, AnimationsAreReplacedAppendedAndAliased) {
    const Link<lkGpuAnimation> first = art.animation("run");
    art.setFps(60);
    art.addAnimationUsingTexturesFromLibraryAtlas("main", "run3", "run");
    art.appendAnimationUsingTexturesFromLibraryAtlas("main", "run", "run");
    // Adding under a name in use destroys the old animation, and the link to it turns empty.
    EXPECT_FALSE(first);
    EXPECT_EQ(art.appendAnimationUsingTexturesFromLibraryAtlas("main", "run", "walk"), nullptr);
    art.alias("up", "run").play("up");
    // White from "run3", then the four appended pictures; at 60 a second each lasts one frame, and
    // the sixth letter is the first picture again.
    EXPECT_EQ(film(5), "WRGBWW");
    // Appending changed the sprite's animation and not the library's cached sequence, which still
    // has its four pictures.
    EXPECT_EQ(lkGpuAnimationLibrary::getAnimations("run").size(), 4U);
}

TEST_F(GpuAnimationTest, SmoothingFollowsTheAnimationUnlessOverruled) {
    const auto smoothed = [](const auto& node) { return node.image().smoothing() != host::gpu::Smoothing::none; };
    art.withAnimation("strip");
    EXPECT_TRUE(smoothed(art.play("strip")));
    EXPECT_FALSE(smoothed(art.play("run")));
    EXPECT_TRUE(smoothed(art.tempSmooth()));
    EXPECT_FALSE(smoothed(art.tempSmooth(false)));
    // "strip" is smoothed by itself, as shown above, but smooth(false) outlasts the change of
    // animation.
    EXPECT_FALSE(smoothed(art.smooth(false).play("strip")));
}

TEST_F(GpuAnimationTest, WhatIsMissingIsNamedDrawsNothingAndStillEnds) {
    art.gotoAndStop("run").withAnimation("fly").play("fly", false);
    EXPECT_EQ(film(2), "...");
    art.addAnimationUsingTexturesFromLibraryAtlas("main", "swim");
    art.play("swim").playReverse("crawl", false);
    EXPECT_EQ(film(2), "...");
    // An animation without pictures still ends, so code that waits for the end hook is not left
    // hanging. "swim" is replaced before it can end.
    EXPECT_EQ(Trace::take(), "end:fly end:crawl");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("fly"), HasSubstr("swim"), HasSubstr("crawl")));
    EXPECT_THAT(lines, Contains("animation swim not found in main"));

    art.gotoAndStop("run", -1);
    // Unlike 99, which rests on the last picture, a negative frame is logged.
    EXPECT_THAT(lines.back(), EndsWith("animation run broke with current frame -1 totalFrames:4"));
}

} // namespace
} // namespace lumenkit
