/*
 * Plays labelled stretches of a 20-frame clip through an animated sprite node and compares what
 * its owner hears with an expected trace. Puppeteer owns the node and notes each hook in order,
 * after() runs the app for a number of clip frames and returns the notes, and the labels' suffixes
 * tell the node where a stretch begins, ends, leads in or out, or calls a method on the owner.
 */
#include "host/display/clip/TimelineClip.h"
#include "lumenkit/Trace.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Puppeteer final : public lkObject {
public:
    static void declare(Type<Puppeteer>& type) {
        type.on(hook::onAnimationRender, &Puppeteer::rendered);
        type.on(hook::onAnimationLoop, &Puppeteer::looped);
        type.on(hook::onAnimationEnd, &Puppeteer::ended);
        type.on(hook::onAnimationOut, &Puppeteer::left);
        // The label shake_trigger calls this method by name, so the name here and the label must
        // match.
        type.method("shake", &Puppeteer::shake);
    }

    Auto<lkAnimatedSpriteNode> node;
    bool leavesAtEnd = false;

private:
    void rendered(std::string_view, int frame) { Trace::note(std::to_string(frame)); }
    void looped(std::string_view name) { Trace::note("loop:" + std::string(name)); }
    void left(std::string_view name) { Trace::note("out:" + std::string(name)); }
    void shake() { Trace::note("shake"); }
    void ended(std::string_view name) {
        Trace::note("end:" + std::string(name));
        // Releases the owner, and with it the node, while the node is still in the middle of
        // calling the hook.
        if (leavesAtEnd) release();
    }
};

class AnimatedSprite : public support::AppFixture {
protected:
    static std::shared_ptr<host::TimelineClip> clipWith(std::vector<host::FrameLabel> labels) {
        return std::make_shared<host::TimelineClip>(
            std::make_shared<host::ClipData>(host::ClipData{.totalFrames = 20, .labels = std::move(labels)}));
    }
    /// What the owner hears during that many frames of the clip, and a moment more.
    std::string after(int clipFrames) {
        // The clip runs at 12 frames a second, so one of its frames lasts five app frames. The one
        // extra frame carries the run past the boundary, so that the last change has surely been
        // heard.
        frames(clipFrames * 5 + 1);
        return Trace::take();
    }

    // Frame numbers count from 1. The gaps between the stretches show whether the node jumps: fly
    // may go on to 7 but never into bite at 10.
    std::shared_ptr<host::TimelineClip> clip = clipWith({{"fly_lead", 1},
                                                         {"fly_begin", 3},
                                                         {"fly_end", 5},
                                                         {"fly_out", 7},
                                                         {"bite_begin", 10},
                                                         {"shake_trigger", 12},
                                                         {"bite_end", 13},
                                                         {"proud_pose", 20}});
    Puppeteer& owner = lk::create<Puppeteer>();
    lkAnimatedSpriteNode& node = owner.node->usingTimelineClip(clip, 12);
};

TEST_F(AnimatedSprite, PlaysOnceAtItsOwnRateAndPullsTriggers) {
    node.animate(60).play("bite");
    // The frame at which a play starts is not reported, so bite, which begins at 10, is first
    // heard at 11.
    EXPECT_EQ(after(1), "11");
    // A trigger is pulled before its frame is reported, and the end is told before the last frame,
    // 13.
    EXPECT_EQ(after(9), "shake 12 end:bite 13");
    EXPECT_FALSE(node.isPlaying());
    EXPECT_EQ(clip->currentFrame(), 13);
}

TEST_F(AnimatedSprite, ASinglePlayLeavesThroughItsOutro) {
    node.play("fly");
    // A single play takes in the lead from frame 1 and carries on past fly_end to fly_out at 7.
    // The end is told only there, not at 5.
    EXPECT_EQ(after(20), "2 3 4 5 end:fly 7");
}

TEST_F(AnimatedSprite, ALoopSkipsItsLeadAndHandsOverAfterItsOutro) {
    node.play("fly", true);
    // At 5 the loop turns back to fly_begin at 3, not to the lead at 1. The jump takes no time of
    // its own: seven clip frames give seven numbers.
    EXPECT_EQ(after(7), "2 3 4 loop:fly 5 4 loop:fly 5 4");
    // The last argument makes bite wait. The loop first runs to its end and through its outro,
    // which is told as out:fly rather than end:fly.
    node.play("bite", false, true);
    EXPECT_EQ(after(20), "5 out:fly 7 11 shake 12 end:bite 13");
}

TEST_F(AnimatedSprite, StartsAtAnOffsetAndPauses) {
    // The offset counts app frames, and five of them are one clip frame, so bite starts at 10 + 1
    // = 11.
    node.gotoAndPlay("bite", 5);
    EXPECT_EQ(after(0), "");
    EXPECT_EQ(clip->currentFrame(), 11);
    node.pause();
    EXPECT_EQ(after(9), "");
    node.resume();
    EXPECT_EQ(after(1), "shake 12");
}

TEST_F(AnimatedSprite, APoseStaysPut) {
    node.play("fly", true);
    node.pose("proud");
    // Pausing and resuming must not bring the replaced fly loop back. A held pose still counts as
    // playing.
    node.pause();
    node.resume();
    EXPECT_EQ(after(9), "");
    EXPECT_TRUE(node.isPlaying());
    EXPECT_EQ(clip->currentFrame(), 20);
}

TEST_F(AnimatedSprite, TheOwnerMayLeaveInACallback) {
    owner.leavesAtEnd = true;
    node.play("bite");
    // Frame 13 is missing because the owner left during the end hook, and nothing may be reported
    // after that.
    EXPECT_EQ(after(9), "11 shake 12 end:bite");
    // Frame 12 carries the trigger, so a listener left behind on the clip would be heard here.
    clip->gotoAndStop(12);
    EXPECT_EQ(Trace::take(), "");
}

TEST_F(AnimatedSprite, MistakesAreNamedAndHarmless) {
    node.play("bite");
    node.play("sneeze");
    // An unknown name is logged as an error and changes nothing; bite plays on and is heard at 11.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("animation sneeze not found")));
    EXPECT_EQ(after(1), "11");

    owner.create<lkAnimatedSpriteNode>().usingTimelineClip("NoSuchClip").attach();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("NoSuchClip")));

    // Each label is one half of a pair: a has an end but no beginning, and b a beginning but no
    // end. Neither makes an animation, so playing b fails.
    owner.create<lkAnimatedSpriteNode>().usingTimelineClip(clipWith({{"a_end", 2}, {"b_begin", 3}})).play("b");
    EXPECT_THAT(lines, Contains(HasSubstr("animation a has no begins fix it")));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("animation b not found")));
}

} // namespace
} // namespace lumenkit
