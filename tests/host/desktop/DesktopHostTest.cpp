#include <chrono>
#include <list>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "host/desktop/DesktopHost.h"
#include "host/display/Sprite.h"
#include "host/display/TextField.h"
#include "host/gpu/Display.h"
#include "host/headless/OffscreenContext.h"
#include "host/runtime/Stage.h"
#include "support/CapturedLog.h"
#include "support/Desktop.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

namespace {

using namespace host;
using support::eventually;
using support::Variable;
using support::VirtualScreen;
using testing::ElementsAre;
using testing::HasSubstr;

struct DesktopHostTest : testing::Test {
    /// Keeps the GL driver loaded for good. Unloaded with the window, its globals would look like leaks.
    static void SetUpTestSuite() { const OffscreenContext context(1, 1); }

    DesktopHostTest() { xdotool("windowmove %@ 0 0 windowfocus --sync %@"); }

    bool runUntil(const std::function<bool()>& holds) {
        return eventually([&] { return host.step(), holds(); });
    }

    /// Runs the commands on the game's window, while the game runs.
    void xdotool(const std::string& commands) { xdotoolOn({"--sync", "--name", "^Test Hoard$"}, commands); }
    /// Gives the focus to the screen itself, away from the game.
    void focusScreen() { xdotoolOn({"--maxdepth", "0", "--name", ""}, "windowfocus --sync %@"); }

    void xdotoolOn(const std::vector<std::string>& search, const std::string& commands) {
        std::vector<std::string> arguments{"xdotool", "search"};
        arguments.insert(arguments.end(), search.begin(), search.end());
        std::istringstream words(commands);
        for (std::string word; words >> word;) arguments.push_back(word);
        ChildProcess process(arguments);
        EXPECT_TRUE(runUntil([&] { return process.exitCode().has_value(); }));
        EXPECT_EQ(process.exitCode(), 0) << commands;
    }

    /// Puts a script in the place of one of the desktop's helpers.
    void installHelper(const std::string& name, const std::string& script) {
        std::filesystem::permissions(folder.write(name, "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
    }

    support::CapturedLog log;
    support::TempDir folder;
    VirtualScreen screen;
    Variable environment[5]{{"DISPLAY", screen.display()},
                            {"SDL_VIDEODRIVER", "x11"},
                            {"XMODIFIERS", std::nullopt},
                            {"ALSOFT_DRIVERS", "null"},
                            {"PATH", folder.path().string() + ":" + std::getenv("PATH")}};
    DesktopHost host{{.settings = {{"skin", "test"}, {"titles", Record{{"test", "Test Hoard"}}}},
                      .appDir = folder.path(),
                      .dataDir = folder.path()}};
    Stage& stage = host.stage();
};

TEST_F(DesktopHostTest, FitsTheScreenAndMapsAFastDragIntoTheLetterboxedStage) {
    EXPECT_EQ(host.gpu().viewport().height, 630);
    xdotool("windowsize %@ 720 568");
    ASSERT_TRUE(runUntil([&] { return host.gpu().viewport().x == 200; }));
    EXPECT_EQ(stage.size(), (Size{640, 1136}));

    std::vector<Point> path;
    bool released = false;
    const auto follow = [&](PointerEvent& event) {
        if (event.buttonDown) path.push_back(event.position);
    };
    const Connection listeners[] = {stage.on(PointerEventType::down).connect(follow),
                                    stage.on(PointerEventType::move).connect(follow),
                                    stage.on(PointerEventType::up).connect([&](auto&) { released = true; })};
    xdotool("mousemove 210 100 mousedown 1 mousemove 510 100 mouseup 1");
    ASSERT_TRUE(runUntil([&] { return released; }));

    EXPECT_EQ(path.front(), (Point{21, 201}));
    EXPECT_EQ(path.back(), (Point{621, 201}));
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LT((path[i] - path[i - 1]).length(), 10);
}

TEST_F(DesktopHostTest, TypesIntoAFieldAndEscapeIsTheBackKey) {
    const auto field = std::make_shared<TextField>();
    field->setOptions({.editable = true});
    stage.addChild(field);
    stage.setFocus(field.get());
    unsigned lastKey = 0;
    const auto keys = stage.keyDown.connect([&](KeyEvent& event) { lastKey = event.code; });

    xdotool("key --window 0 H i x BackSpace ctrl+a ctrl+c End ctrl+v Escape");
    ASSERT_TRUE(runUntil([&] { return lastKey == key::back; }));
    EXPECT_EQ(field->text(), "HiHi");
}

/// Seconds of processor time that this process has used, on all its threads.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST_F(DesktopHostTest, RunsNoFramesAndNextToNoProcessorInTheBackground) {
    int frames = 0;
    const auto counting = stage.frame.connect([&] { ++frames; });
    const std::function<void()> ways[]{[&] { focusScreen(); }, [&] { xdotool("windowunmap %@"); }};
    for (const auto& goAway : ways) {
        goAway();
        ASSERT_TRUE(runUntil([&] { return !host.active(); }));
        frames = 0;
        // A second of the background may use a twentieth of a second of the processor.
        const auto start = std::chrono::steady_clock::now();
        const double processorAtStart = processorSeconds();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) host.step();
        EXPECT_EQ(frames, 0);
        EXPECT_LT(processorSeconds() - processorAtStart, 0.05);

        xdotool("windowmap --sync %@ windowfocus %@");
        EXPECT_TRUE(runUntil([&] { return frames > 0; }));
    }

    bool exited = false;
    const auto exiting = host.exiting.connect([&] { exited = true; });
    raise(SIGTERM);
    host.run();
    EXPECT_TRUE(exited);
}

TEST_F(DesktopHostTest, HandsAddressesAndNotificationsToTheDesktopWithoutAShell) {
    installHelper("xdg-open", R"(printf %s "$1" > "$0.got"; exit 3)");
    const std::string url = "http://example.invalid/$(false) ; 'a'";
    EXPECT_TRUE(host.openUrl(url));
    ASSERT_TRUE(runUntil([&] { return !log.errors.empty(); }));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no browser")));
    std::string got;
    std::getline(std::ifstream(folder.path() / "xdg-open.got"), got);
    EXPECT_EQ(got, url);

    installHelper("notify-send", R"([ "$5" = "Hearts are full" ] && echo default)");
    bool selected = false;
    const auto showing = host.notify("Hearts are full", [&] { selected = true; });
    EXPECT_TRUE(runUntil([&] { return !showing.connected(); }));
    EXPECT_TRUE(selected);
}

using Setting = std::pair<const char*, std::optional<std::string>>;

/// The message of a start that failed with these settings, which must print nothing of its own.
std::string failedStart(const std::vector<Setting>& settings) {
    std::list<Variable> environment;
    for (const auto& [name, value] : settings) environment.emplace_back(name, value);
    std::string message;
    testing::internal::CaptureStderr();
    try {
        const DesktopHost host({});
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << message;
    EXPECT_FALSE(Host::exists());
    return message;
}

TEST(DesktopHostStart, SaysInOneLineWhatIsMissing) {
    const std::vector<Setting> noScreen{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", "none"}};
    EXPECT_THAT(failedStart({noScreen[0], noScreen[1], {"SDL_VIDEODRIVER", "x11"}}), HasSubstr("no display"));
    EXPECT_THAT(failedStart({noScreen[0], noScreen[1], {"SDL_VIDEODRIVER", "dummy"}}),
                HasSubstr("no usable OpenGL ES 2"));
}

#ifndef __SANITIZE_ADDRESS__
/// True when the start failed with only our own line.
bool failsCleanlyWithABrokenDriver() {
    VirtualScreen screen;
    const std::string message = failedStart(
        {{"DISPLAY", screen.display()}, {"SDL_VIDEODRIVER", "x11"}, {"GALLIUM_DRIVER", "none"}, {"EGL_LOG_LEVEL", {}}});
    return !testing::Test::HasFailure() && message.find("no usable OpenGL ES 2") != std::string::npos;
}

// The driver's loader leaks what it set up for a driver that failed, from a library that is unloaded by the time the
// leak check runs, so that no suppression can name it.
TEST(DesktopHostStart, SaysInOneLineThatTheDriverIsBroken) {
    // The driver reads how much to log once in a process, so this runs in one where no other test has loaded it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The screen is gone before the exit, or its server would hold the pipe that the test waits on.
    EXPECT_EXIT(std::exit(failsCleanlyWithABrokenDriver() ? 0 : 1), testing::ExitedWithCode(0), "");
}
#endif

} // namespace
