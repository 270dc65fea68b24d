/*
 * Puts one kind of object, Machine, through states, messages, delays, frame methods and tweens,
 * and judges the result by the order of the marks it leaves. Machine's callbacks append short
 * marks to the shared Trace; Trace::take() returns them joined by spaces and empties it, so a
 * comparison covers what happened since the one before. Time moves when a test calls frames() or
 * seconds(), so work is scheduled first and checked after such a call.
 */
#include "lumenkit/Trace.h"
#include "lumenkit/core/lkTime.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

constexpr Message<int> nudge{"nudge"};

struct Machine : lkObject, public IListener {
    static void declare(Type<Machine>& type) {
        type.state("a").onStart(&Machine::aStart).onRestart(&Machine::aRestart).onStop(&Machine::aStop);
        // Naming "a" again adds to the same state: the start methods above and this handler are
        // both in force.
        type.state("a").on(nudge, &Machine::aNudge);
        type.state("b").onStart(&Machine::bStart).on(nudge, &Machine::bNudge);
        // The group of its own lets "loop" run beside "a" and "b". It declares no onStart, so
        // starting it leaves no mark.
        type.state("loop")
            .group("side")
            .onRender(&Machine::render)
            .onUpdate(&Machine::update)
            .onLateUpdate(&Machine::late);
        // Lets a shouted nudge reach the handlers of the running state.
        type.relay(nudge);
    }
    void aStart() { Trace::note("a+"); }
    void aRestart() { Trace::note("a="); }
    void aStop() {
        Trace::note("a-");
        // Comes after the mark and last in the method, because the callback may start another
        // state or release this object.
        if (whenStopped) whenStopped();
    }
    void aNudge() { start("b"); }
    void bStart() { Trace::note("b+"); }
    void bNudge(int amount) { Trace::note(std::to_string(amount)); }
    void render() { Trace::note("r"); }
    void update() { Trace::note("u"); }
    void late() { Trace::note("l"); }
    void once() {
        Trace::note("o");
        // Removes itself while it is being called, so the update list has to bear a removal in the
        // middle of a step.
        lkTime::removeUpdate(*this, &Machine::once);
    }
    void note(const std::string& text, const lkObject& other) { Trace::note(text + other.name()); }
    void setLevel(double value) { level = value; }

    std::function<void()> whenStopped;
    double level = 0;
    double depth = 0;
};

struct States : support::AppFixture {
    Machine& machine = lk::create<Machine>();
};

TEST_F(States, AGroupRunsOneStateAtATime) {
    machine.start("a");
    machine.start("a");
    machine.start("a", true);
    machine.start("loop");
    machine.start("b");
    // The second start finds "a" running and restarts it (a=). The third, with true, runs onStart
    // again without an a- before it. "loop" is in another group and leaves "a" alone; "b" shares
    // its group and stops it first.
    EXPECT_EQ(Trace::take(), "a+ a= a+ a- b+");
    EXPECT_EQ(machine.currentState(), "b");
    EXPECT_TRUE(machine.isStarted("loop"));

    machine.start("a");
    machine.release();
    // "b" has no onStop, so leaving it is silent. Releasing the object does not run the onStop of
    // "a", or a- would follow.
    EXPECT_EQ(Trace::take(), "a+");
}

TEST_F(States, TheQueueRunsInOrderUntilStopEmptiesIt) {
    for (const char* state : {"a", "b", "a"}) machine.queue(state);
    machine.next();
    machine.next();
    machine.stop();
    machine.next();
    // Two calls of next() take "a" and "b"; stop() drops the last "a" from the queue, so the third
    // next() finds nothing.
    EXPECT_EQ(Trace::take(), "a+ a- b+");
    EXPECT_EQ(machine.currentState(), "");
}

TEST_F(States, AStopCallbackMayStartAStateOrReleaseTheObject) {
    machine.whenStopped = [&] { machine.start("b"); };
    machine.start("a");
    machine.stop("a");
    // "b" was started from inside the stop of "a", so stop() must not clear the current state once
    // the callback returns.
    EXPECT_EQ(machine.currentState(), "b");

    machine.whenStopped = [&] { machine.release(); };
    machine.start("a");
    machine.start("b");
    // In the second half the release happens between a- and the start of "b", which is therefore
    // given up: no b+ ends the trace.
    EXPECT_EQ(Trace::take(), "a+ a- b+ a+ a-");
}

TEST_F(States, ARelayedMessageReachesOnlyTheStatesThatRanWhenItCame) {
    machine.start("a");
    shout(nudge, 1);
    machine.relay(nudge, 2);
    // The shouted 1 makes "a" start "b", yet "b" does not print 1, as it was not running when the
    // message came. The relayed 2 finds it running.
    EXPECT_EQ(Trace::take(), "a+ a- b+ 2");
}

TEST_F(States, StateMethodsAreCalledByNameOnlyWhenAStateDeclaresThem) {
    for (const char* name : {"a_onStart", "b_nudge", "loop_onLateUpdate"}) EXPECT_TRUE(machine.hasStateMethod(name));
    // A name is a state, an underscore and a hook or message which that state declares. A plain
    // method such as setLevel does not count, nor does a hook the state left out.
    for (const char* name : {"a_onUpdate", "b_onStop", "a", "_onStart", "c_onStart", "setLevel", "loop_nudge"}) {
        EXPECT_FALSE(machine.hasStateMethod(name)) << name;
        EXPECT_TRUE(machine.callStateMethod(name, 1).isNone());
    }
    machine.callStateMethod("a_onRestart");
    machine.callStateMethod("b_nudge", 7);
    machine.applyStateMethod("b_nudge", {3});
    EXPECT_EQ(Trace::take(), "a= 7 3");
}

TEST_F(States, AMisspelledStateIsReported) {
    machine.start("lop");
    EXPECT_THAT(takeErrors(), testing::ElementsAre("ERROR - [Machine] state lop is not declared"));
}

TEST_F(States, EverySecondFrameUpdatesAndALongGapCountsAsOneStep) {
    machine.start("loop");
    frames(3);
    // Render runs on each frame, update and late update on every second one, starting with the
    // first: r u l, then r, then r u l.
    EXPECT_EQ(Trace::take(), "r u l r r u l");

    host.deactivate();
    seconds(2.5);
    host.activate();
    frames(1);
    EXPECT_DOUBLE_EQ(lkTime::renderDeltaT(), 1000.0 / 60);
    frames(1);
    EXPECT_EQ(Trace::take(), "r r u l");
    // One update spans two frames of 1000/60 ms. The 2.5 seconds away are left out here and show
    // up in realDeltaT().
    EXPECT_DOUBLE_EQ(lkTime::deltaT(), 2000.0 / 60);
    EXPECT_GT(lkTime::realDeltaT(), 2500);
}

TEST_F(States, AFrameMethodRunsUntilTheSameObjectAndMethodRemoveItOrTheObjectGoes) {
    Machine& other = lk::create<Machine>();
    lkTime::addRenderUpdate(machine, &Machine::render);
    lkTime::addRenderUpdate(machine, &Machine::render);
    lkTime::addUpdate(machine, &Machine::once);
    lkTime::addLateUpdate(other, &Machine::late);
    lkTime::removeRenderUpdate(other, &Machine::render);
    lkTime::removeRenderUpdate(machine, &Machine::late);
    lkTime::removeLateUpdate(machine, &Machine::late);
    frames(1);
    // Adding a method twice makes it run twice. The three removals above match nothing, since
    // object, method and list must all agree.
    EXPECT_EQ(Trace::take(), "r r o l");

    lkTime::removeRenderUpdate(machine, &Machine::render);
    frames(2);
    // One removal took away one of the two entries, so each frame gives a single r; late falls on
    // the second frame.
    EXPECT_EQ(Trace::take(), "r r l");

    lkTime::removeRenderUpdate(machine, &Machine::render);
    lkTime::removeRenderUpdate(machine, &Machine::render);
    other.release();
    lkTime::addUpdate(lk::create<Machine>(), &Machine::update);
    frames(2);
    EXPECT_EQ(Trace::take(), "u");
}

TEST_F(States, DelaysPauseAndCancelByMethodDownTheTree) {
    Machine& child = machine.create<Machine>();
    child.setName("!");
    child.delayMS(250, &Machine::aStart);
    // The temporary string is gone when this statement ends, so the delay has to keep its own copy
    // of the text.
    child.delayS(0.25, &Machine::note, std::string_view(std::string("kept")), child);
    machine.delayF(2, &Machine::bStart);
    // Called on the parent, this reaches the child's delays too: a+ never appears, and the child's
    // note waits until resumeDelays().
    machine.cancelDelays(&Machine::aStart);
    machine.pauseDelays(&Machine::note);
    seconds(1);
    EXPECT_EQ(Trace::take(), "b+");

    machine.resumeDelays();
    seconds(0.3);
    EXPECT_EQ(Trace::take(), "kept!");
}

TEST_F(States, ATweenDiesWithItsTargetOrItsOwner) {
    constexpr auto& level = prop::of<&Machine::level, &Machine::setLevel>;
    Machine& owner = lk::create<Machine>();
    Machine& target = lk::create<Machine>();
    machine.tweenTo(1, {level, 10}).ease(Ease::linear).onComplete(&Machine::bStart);
    machine.tween(target, 1).to(level, 10).onComplete(&Machine::aStart);
    machine.timeline().at(0.6, target, 0.1).to(level, 0);
    owner.tween(lk::create<Machine>(), 1).to(level, 10).onComplete(&Machine::aStart);
    seconds(0.5);
    // Half of the way to 10. One frame moves the level by 10/60, about 0.17, hence the tolerance
    // of 0.2.
    EXPECT_NEAR(machine.level, 5, 0.2);

    owner.release();
    target.release();
    machine.tween(target, 0.1).to(level, 1).onComplete(&Machine::aStart);
    seconds(1);
    // Only the tween whose owner and target both live completes. The others lost one of the two,
    // and the timeline's step at 0.6 lost its target at 0.5.
    EXPECT_EQ(Trace::take(), "b+");
}

TEST_F(States, AnObjectTweensItsOwnNumbersToFromAndBetweenValues) {
    constexpr auto& level = prop::of<&Machine::level, &Machine::setLevel>;
    constexpr auto& depth = prop::of<&Machine::depth>;
    machine.level = 2;
    machine.tweenTo(1, TweenVars(level, 12).with(depth, -10).ease(Ease::linear).onComplete(&Machine::bStart));
    seconds(0.5);
    EXPECT_NEAR(machine.level, 7, 0.2);
    EXPECT_NEAR(machine.depth, -5, 0.2);
    // The value beside depth plays no part; it is named to pick the property. The level tween goes
    // on to 12 and still completes.
    machine.clearTweens({depth, 0});
    seconds(0.6);
    EXPECT_EQ(machine.level, 12);
    EXPECT_NEAR(machine.depth, -5, 0.2);
    EXPECT_EQ(Trace::take(), "b+");

    machine.tweenFrom(1, {level, 0}).ease(Ease::linear);
    frames(1);
    EXPECT_LT(machine.level, 1);
    seconds(1.1);
    EXPECT_EQ(machine.level, 12);

    // A number named on one side only goes from or back to its present value.
    const double rest = machine.depth;
    machine.tweenFromTo(1, TweenVars(level, 100).with(depth, 50), TweenVars(level, 0).ease(Ease::linear));
    frames(1);
    EXPECT_GT(machine.level, 95);
    // depth is named on the from side only, so it runs from 50 back to rest, near -5: after one
    // frame about 50 - 55/60 = 49.
    EXPECT_GT(machine.depth, 45);
    seconds(1.1);
    EXPECT_EQ(machine.level, 0);
    EXPECT_DOUBLE_EQ(machine.depth, rest);
}

} // namespace
} // namespace lumenkit
