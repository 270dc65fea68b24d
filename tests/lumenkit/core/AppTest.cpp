/*
 * Starts apps on a simulated host and checks plugin readiness, launch, screens, layout, time and
 * random numbers. The first tests build their own lkApp, since the order of setup, readiness and
 * launch is what they measure; the Shell tests take a running app from the fixture. Hooks and
 * listeners write to Trace, and log output is read from lines or takeErrors.
 */
#include "lumenkit/Trace.h"
#include "lumenkit/core/lkAssetLoader.h"
#include "lumenkit/core/lkFlow.h"
#include "lumenkit/core/lkMobileDevice.h"
#include "lumenkit/core/lkTime.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

struct Quick : lkObject, IPlugin {
    bool setup() { return true; }
};

struct Slow : lkObject, IPlugin {
    bool setup(int frames) {
        // setup answered false, so this later call is what makes the plugin ready. The second one,
        // a frame later, must not launch the app again.
        delayF(frames, [this] { lkApp::pluginReady(*this); });
        delayF(frames + 1, [this] { lkApp::pluginReady(*this); });
        return false;
    }
};

struct Flaky : lkObject, IPlugin {
    bool setup(bool ready) { return ready; }
};

struct PluggedApp : lkApp {
    void onSetup() override {
        loadPlugin<Quick>();
        loadPlugin<Slow>(2);
    }
    void onLaunch() override { Trace::note("launch"); }
};

TEST(App, LaunchesOnceWhenAllPluginsAreReadyAndCanBeStartedAgain) {
    host::HeadlessHost host;
    host.activate();
    // The first app is destroyed at the end of its pass, which lets the second pass construct
    // another; while one lives, a further lkApp throws.
    for (int run = 0; run < 2; ++run) {
        PluggedApp app;
        app.start();
        EXPECT_THROW(lkApp(), std::logic_error);
        host.runFrames(1);
        EXPECT_TRUE(lkApp::isPluginReady("Quick"));
        EXPECT_FALSE(lkApp::isPluginReady("Slow"));
        EXPECT_EQ(Trace::take(), "");
        host.runFrames(4);
        EXPECT_EQ(Trace::take(), "launch");
        // Set just before the app is destroyed. In the second pass the frames run on, and a
        // callback left over from the first would fail the test there.
        lk::create<Slow>().delayF(1, [] { FAIL() << "outlived its app"; });
    }
}

struct Fickle : lkObject, IPlugin {
    bool setup(bool ready) { return ready; }
};

struct FickleApp : lkApp {
    void onSetup() override {
        for (const bool ready : {true, false, true}) {
            loadPlugin<Fickle>(ready);
            Trace::note(isPluginReady("Fickle") ? "ready" : "waiting");
        }
    }
};

TEST(App, TakesEachSetupAnswerAsThePluginsReadiness) {
    host::HeadlessHost host;
    FickleApp app;
    app.start();
    EXPECT_EQ(Trace::take(), "ready waiting ready");
}

struct Watcher : lkObject, public IListener {
    static void declare(Type<Watcher>& type) {
        type.listen(msg::deeplink, &Watcher::deeplink);
        type.listen(msg::screenChange, &Watcher::screenChange);
    }
    void deeplink(const Record& pairs) { Trace::note(Value(pairs).toString()); }
    void screenChange(std::string_view screen) { Trace::note(screen); }
};

struct Page : lkScreen {
    void onCreate() override { Trace::note("create"); }
    void onChangeTo() override { Trace::note("to"); }
    void onRefreshLayout() override { Trace::note("layout"); }
    void onTransitionFrom() override { Trace::note("fading"); }
    void onRelease() override { Trace::note("gone"); }
};

struct Fading : lkScreen {
    void onChangeTo() override { startTransition(); }
};

struct Shell : support::AppFixture {
    Shell() { lk::create<Watcher>(); }
};

TEST_F(Shell, DeepLinksBecomeRecords) {
    // Pairs are split at $ after the ://, and a later // ends them, so d is dropped. b= gives an
    // empty text, c without = gives null, and a link without a separator is not passed on.
    for (const char* link : {"hoard://a=1$b=$c//d=4", "no separator"}) host.invoked.emit({link});
    EXPECT_EQ(Trace::take(), "{a: 1, b: , c: null}");
    EXPECT_TRUE(lk::platform().supports("android"));
}

TEST_F(Shell, TheDeviceSoundsAmbientAndTakesRawTouches) {
    EXPECT_EQ(host.audioMode(), host::Host::AudioMode::ambient);
    EXPECT_EQ(host.touchMode(), host::Host::TouchMode::touchPoints);
    EXPECT_TRUE(lk::globals().contains("TOUCH_INPUT"));
}

TEST_F(Shell, APluginLoadedAgainTakesItsNewAnswer) {
    lkApp::loadPlugin<Flaky>(true);
    EXPECT_TRUE(lkApp::isPluginReady("Flaky"));
    lkApp::loadPlugin<Flaky>(false);
    EXPECT_FALSE(lkApp::isPluginReady("Flaky"));
}

TEST_F(Shell, AnUncaughtErrorIsLoggedWithTheErrorAndPlayGoesOn) {
    host::guarded([] { throw std::runtime_error("boom"); });
    EXPECT_THAT(takeErrors(), testing::ElementsAre("ERROR - [lkAndroidDevice] boom Uncaught Error: boom"));
}

TEST_F(Shell, ASingletonMadeAgainAfterItsReleaseSaysThereIsOneAlready) {
    lk::load();
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("there is already"))));
    lk::flow().release();
    lk::load().release();
    lk::flow();
    lk::load();
    EXPECT_THAT(lines, testing::IsSupersetOf(
                           {"[lkFlow] there is already a flow", "[lkAssetLoader] there is already an asset loader"}));
}

TEST_F(Shell, TheGpuSceneIsNoneBeforeThePluginMakesIt) {
    EXPECT_EQ(lk::gpuScene(), nullptr);
    EXPECT_THAT(lines, testing::Contains("[lkGpuScene] gpu is not ready yet"));
}

TEST_F(Shell, PausedFramesAreCountedButRunNoCallbacks) {
    int calls = 0;
    const host::Connection render = lkTime::addRenderUpdate([&] { ++calls; });
    const long before = lkTime::currentFrame();
    lkTime::setPaused(true);
    frames(3);
    lkTime::setPaused(false);
    EXPECT_EQ(lkTime::currentFrame(), before + 3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Shell, TheOldScreenLeavesLastUnlessTheChangeIsForced) {
    lk::flow().changeScreen<Page>();
    lk::flow().changeScreen<Page>();
    // The second change by type and this one by name are both refused with a log line, so the
    // trace holds one set of hooks. The word Page between create and to is noted by the Watcher.
    lk::flow().changeScreen("Page");
    EXPECT_EQ(Trace::take(), "create Page to layout");
    EXPECT_EQ(std::ranges::count(lines, "[lkFlow] Page can not change to the same screen that is shown"), 2);
    // A forced change releases the old screen before the new one is made, so gone comes first.
    lk::flow().changeScreen<Page>(true);
    EXPECT_EQ(Trace::take(), "gone create Page to layout");

    lkScreen* fading = lk::flow().changeScreen<Fading>();
    // Fading starts a transition as it is shown, so the old Page hears onTransitionFrom and is
    // kept until endTransition lets it go.
    EXPECT_EQ(Trace::take(), "Fading fading");
    fading->endTransition();
    EXPECT_EQ(Trace::take(), "gone");

    EXPECT_TRUE(lk::create<Page>().released()); // only the flow makes screens
    EXPECT_EQ(Trace::take(), "");
}

TEST_F(Shell, FramesFollowTheirParentThroughALayoutPass) {
    lkScreen& screen = *lk::flow().changeScreen<Page>();
    lkWidget& half = screen.create<lkWidget>();
    half.frame().setPWidth(0.5);
    lkWidget& inner = half.create<lkWidget>();

    screen.scaleToWidth(320);
    screen.refreshLayout();
    EXPECT_EQ(screen.transformScale(), 2);
    // The screen is 320 wide at scale 2, so half takes 160 and inner fills it; a margin of 10 on
    // both sides leaves 140. The height of 548 is likewise 568 less 20.
    EXPECT_EQ(inner.frame().subRect(10), (Rect{10, 10, 140, 548}));
    EXPECT_EQ(inner.screen(), &screen);
}

TEST_F(Shell, TheSeededGeneratorRepeats) {
    lk::seed(1);
    // From seed 1 the first draw is 16807 over 2147483647 plus a small offset. reset goes back to
    // the seed, so one draw has to be spent before the second can be compared.
    EXPECT_DOUBLE_EQ(lk::srandom(), 16807.0 / 2147483647 + 2.33e-10);
    const int second = lk::sirand(1000);
    lk::reset();
    lk::srandom();
    EXPECT_EQ(lk::sirand(1000), second);
}

} // namespace
} // namespace lumenkit
