/*
 * Runs a HeadlessHost without a window and checks what its caller can observe: the order of
 * signals and callbacks, what a second host finds after the first, the pixels of a screenshot and
 * the links it opens. One host may exist at a time, so a test that needs two ends the first before
 * it makes the next. Time advances with the frames that are run, 60 to a second.
 */
#include <gmock/gmock.h>

#include "host/display/Sprite.h"
#include "host/gpu/Display.h"
#include "host/headless/HeadlessHost.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Loader.h"
#include "host/runtime/Random.h"
#include "host/runtime/Stage.h"
#include "host/runtime/Stores.h"
#include "host/tween/Tweens.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using namespace host;
using testing::ElementsAre;

TEST(HeadlessHost, RunsTheLifecycleAndEachFrameInOrder) {
    const support::TempDir app;
    app.write("a.txt", "a");
    HeadlessHost host({.launch = {.deepLink = "hoard://level=3", .appDir = app.path()}});
    std::vector<std::string> seen;
    const auto note = [&](const char* what) { return [&seen, what](auto&&...) { seen.emplace_back(what); }; };
    const Connection listeners[] = {
        host.activated.connect(note("activated")),
        host.deactivated.connect(note("deactivated")),
        host.invoked.connect([&](const auto& arguments) { seen.push_back(arguments.at(0)); }),
        host.exiting.connect(note("exiting")),
        host.stage().frame.connect(note("frame")),
        host.betweenFrames.connect(note("between")),
    };
    // Filled from within the first load's callback. Such a nested load must still be answered in
    // the same frame, ahead of the frame signal.
    Connection second;
    const auto first =
        host.loader().load({"a.txt"}, [&](auto) { second = host.loader().load({"a.txt"}, note("loaded")); });
    host.tweens().afterFrames(1, note("tween"));

    host.runFrames();
    // The exchange empties the list, so the check at the end sees just what follows.
    EXPECT_THAT(std::exchange(seen, {}),
                ElementsAre("activated", "hoard://level=3", "loaded", "frame", "tween", "between"));

    // 0.1 seconds are 6 frames. The 58 frames run while deactivated must not count towards them,
    // so this callback stays silent.
    host.tweens().afterSeconds(0.1, note("too early"));
    host.deactivate();
    host.runFrames(58);
    // betweenFrames goes on while the host is deactivated, unlike frame; its many entries would
    // bury the order being checked.
    std::erase(seen, "between");
    host.activate();
    host.tweens().afterFrames(1, [&] { host.quit(); });
    // quit() is called in the first of these frames, and the other nine are not run.
    host.runFrames(10);
    host.exit();
    EXPECT_THAT(seen, ElementsAre("deactivated", "activated", "frame", "between", "deactivated", "exiting"));
    // 1 + 58 + 1 frames make 60, so the clock also ran while the host was deactivated.
    EXPECT_NEAR(host.clock().elapsedMs(), 1000, 1e-6);
}

TEST(HeadlessHost, CanBeStartedAgainOnTheSameStoresButNotTwiceAtOnce) {
    const support::TempDir data;
    // Nothing has made the folder "new" yet; the first host has to cope with that.
    const HeadlessOptions options{.launch = {.dataDir = data.path() / "new"}, .seed = 7};
    double firstNumber = 0;
    {
        HeadlessHost host(options);
        firstNumber = host.random().next();
        host.stores().data("save")["hearts"] = 3;
        host.stores().flush("save");
        EXPECT_THROW(HeadlessHost{}, std::logic_error);
        // The refused second host must not have displaced the first.
        EXPECT_EQ(&Host::current(), &host);
    }
    EXPECT_FALSE(Host::exists());

    HeadlessHost host(options);
    EXPECT_EQ(host.random().next(), firstNumber);
    EXPECT_EQ(host.stores().data("save").get("hearts"), 3);
}

TEST(HeadlessHost, AScreenshotShowsTheClassicTreeOverTheGpuPicture) {
    HeadlessHost host({.launch = {.stageSize = {64, 96}}, .draws = true});
    host.gpu().setClearColor(0x0000FF);
    const auto box = std::make_shared<Sprite>();
    box->graphics().beginFill({0xFF0000});
    box->graphics().drawRect({0, 0, 10, 10});
    host.stage().addChild(box);
    host.runFrames();
    // Moved after the last frame: screenshot() has to draw the tree as it is now. Column 5 is then
    // back to the clear colour and column 25 lies in the box, which spans 20 to 30. Alpha is the
    // top byte of a pixel.
    box->setX(20);

    const Bitmap picture = host.screenshot();
    ASSERT_EQ(picture.height(), 96);
    EXPECT_EQ(picture.at(5, 5), 0xFF0000FF);
    EXPECT_EQ(picture.at(25, 5), 0xFFFF0000);
}

TEST(HeadlessHost, OpensOnlyWebMailAndInstallLinks) {
    const support::CapturedLog log;
    HeadlessHost host;
    // The fifth has a permitted scheme but a line break inside it, so the scheme alone does not
    // decide.
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:1", "http://a\nb", ""}) {
        EXPECT_FALSE(host.openUrl(url)) << url;
    }
    EXPECT_TRUE(host.openUrl("https://example.invalid/"));
    EXPECT_THAT(host.openedUrls(), ElementsAre("https://example.invalid/"));
}

} // namespace
