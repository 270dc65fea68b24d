/*
 * Starts the built programs as separate processes and checks how they end when they cannot run, by
 * exit code, printed text and message box. The fixture's own game plays the part of the copy that
 * already holds the progress, or of the one that comes next. A fake desktop supplies a screen and
 * a helper that records the box, and child processes see it through environment variables set
 * before they start.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/Desktop.h"
#include "support/GameFixture.h"

namespace {

using host::ChildProcess;
using support::eventually;
using support::Variable;
using testing::HasSubstr;

constexpr auto withErrors = ChildProcess::Output::capturedWithErrors;

/// The game's own programs, started as the desktop or a script would start them, beside the game of the fixture.
class Starting : public support::GameFixture {
protected:
    /// Runs it to its end and answers all that it printed; the exit code goes to `exitCode`.
    static std::string runToEnd(const std::vector<std::string>& arguments, int& exitCode) {
        ChildProcess program(arguments, withErrors);
        EXPECT_TRUE(eventually([&] { return program.exitCode().has_value(); }));
        // A program that has not ended in time gives -1, which matches none of the expected codes.
        exitCode = program.exitCode().value_or(-1);
        return program.output();
    }

    std::string dataDir() const { return options.launch.dataDir.string(); }

    support::TempDir scratch;
};

/// A desktop on which a message box stays up until the test closes it, or for two minutes at most. Its helper stands in
/// for the box itself, which a bare X server has no fonts for.
class Desktop {
public:
    explicit Desktop(const support::TempDir& folder) : _helper(folder.path() / "zenity") {
        // The helper prints its arguments one to a line into a side file and then renames it, so
        // whoever sees the ".shown" file finds it complete.
        folder.write("zenity",
                     "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.shown\"\n"
                     "i=0; while [ ! -e \"$0.closed\" ] && [ $i -lt 12000 ]; do sleep 0.01; i=$((i+1)); done\n");
        // Without the right to execute, the helper could not be started from the PATH.
        std::filesystem::permissions(_helper, std::filesystem::perms::owner_all);
    }

    /// The title and the text of the box, as the helper was given them, once it shows.
    std::string awaitBox() const {
        const std::filesystem::path shown = _helper.string() + ".shown";
        EXPECT_TRUE(eventually([&] { return std::filesystem::exists(shown); }));
        std::string arguments;
        // The text holds no zero byte, so reading up to one takes in the whole file, line breaks
        // included.
        std::getline(std::ifstream(shown), arguments, '\0');
        const std::size_t title = arguments.find("--title\n");
        if (title == std::string::npos) return "";
        // Cuts from the title up to the first button. With no button the length runs past the end,
        // and substr stops at the end of the text.
        return arguments.substr(title, arguments.find("\n--extra-button", title) - title);
    }
    // The helper looks for this file every hundredth of a second and ends once it exists, so it
    // may stay empty.
    void closeBox() const { std::ofstream(_helper.string() + ".closed"); }
    bool showedABox() const { return std::filesystem::exists(_helper.string() + ".shown"); }

private:
    std::filesystem::path _helper;
    support::VirtualScreen _screen;
    // Built from the helper's path and the screen's display, so it must be declared after both.
    // The helper's folder goes first in PATH, ahead of any real zenity.
    Variable _environment[4]{{"DISPLAY", _screen.display()},
                             {"SDL_VIDEODRIVER", "x11"},
                             {"ALSOFT_DRIVERS", "null"},
                             {"PATH", _helper.parent_path().string() + ":" + std::getenv("PATH")}};
};

// One argument to a line, as the helper writes them, with the text of the box to follow.
constexpr std::string_view boxTitle = "--title\nEmber Hoard can't start\n--text\n";

TEST_F(Starting, ASecondCopyOnTheSameProgressSaysWhyAndEnds) {
    launch();
    awaitScreen("MainScreen");

    int exitCode = 0;
    const std::string line = runToEnd({HOARD_DRIVE_PROGRAM, "--no-draw", "--data-dir", dataDir()}, exitCode);
    const std::string reason = "Ember Hoard is already running with the progress in " + dataDir() +
                               "; close it before starting another copy, so that neither saves over the other";
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(line, "hoard-drive: " + reason + "\n");

    // Set up before the second copy starts, because a child takes over the environment as it is at
    // that moment.
    const Desktop desktop(scratch);
    ChildProcess second({HOARD_GAME_PROGRAM, "--data-dir", dataDir()}, withErrors);
    EXPECT_EQ(desktop.awaitBox(), fmt::format("{}{}", boxTitle, reason));
    // There is no exit code while the process runs.
    EXPECT_FALSE(second.exitCode()) << "the box waits for the player";
    desktop.closeBox();
    EXPECT_TRUE(eventually([&] { return second.exitCode().has_value(); }));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.output(), HasSubstr("emberhoard: " + reason + "\n"));

    game().seconds(1);
    EXPECT_EQ(drive::currentScreen(), "MainScreen") << "the first copy plays on";
}

TEST_F(Starting, AKilledCopyLeavesTheProgressFreeForTheNext) {
    const std::string input = (scratch.path() / "input").string();
    ASSERT_EQ(mkfifo(input.c_str(), S_IRUSR | S_IWUSR), 0);
    // With exec the shell turns into the program, so kill() hits the program itself and not a
    // shell around it.
    ChildProcess first(
        {"sh", "-c", R"(exec "$0" --no-draw --data-dir "$1" < "$2")", HOARD_DRIVE_PROGRAM, dataDir(), input},
        ChildProcess::Output::captured);
    // Opened for reading and writing, so that the call does not wait for the other side and the
    // program never meets the end of its input. Close-on-exec keeps the descriptor out of other
    // children.
    const int commands = open(input.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(write(commands, "frames 60\n", 10), 10);
    // An answer proves that the copy is up with the progress open; killed any earlier, it might
    // have held nothing yet.
    ASSERT_TRUE(eventually([&] { return first.output().find("{\"ok\":true}") != std::string::npos; }));
    first.kill();
    EXPECT_TRUE(eventually([&] { return first.exitCode().has_value(); }));
    close(commands);

    launch();
    awaitScreen("MainScreen");
}

TEST_F(Starting, ABrokenSettingsFileIsShownBeforeTheGameEnds) {
    // The text breaks off after nine characters, so the parser reports column 10.
    replaceAppFile("settings.json", "{\"skin\": ");
    const std::vector<std::string> program{HOARD_GAME_PROGRAM, "--app-dir", options.launch.appDir.string(),
                                           "--data-dir", dataDir()};
    const std::string reason = "settings.json: [json.exception.parse_error.101] parse error at line 1, column 10";
    // Without a display nothing waits for a player, and the reason is one line on standard error.
    const auto endsWithOneLine = [&](std::string_view what) {
        int exitCode = 0;
        const std::string line = runToEnd(program, exitCode);
        EXPECT_EQ(exitCode, 2) << what;
        EXPECT_THAT(line, HasSubstr(reason)) << what;
        EXPECT_EQ(std::ranges::count(line, '\n'), 1) << what << ": " << line;
        EXPECT_TRUE(line.ends_with('\n')) << what;
    };
    {
        const Desktop desktop(scratch);
        {
            // Lies over the desktop's own value for this block only: a display exists, but no box
            // may appear on it.
            const Variable noScreen("SDL_VIDEODRIVER", "dummy");
            endsWithOneLine("a display that SDL is told not to use");
            EXPECT_FALSE(desktop.showedABox());
        }
        // Hides the fixture's game() for the rest of the block.
        ChildProcess game(program, withErrors);
        const std::string box = desktop.awaitBox();
        EXPECT_TRUE(box.starts_with(boxTitle)) << box;
        EXPECT_THAT(box, HasSubstr(reason));
        EXPECT_FALSE(game.exitCode()) << "the box waits for the player";
        desktop.closeBox();
        EXPECT_TRUE(eventually([&] { return game.exitCode().has_value(); }));
        EXPECT_EQ(game.exitCode(), 2);
    }

    // Both are unset, as SDL can reach a screen through either X11 or Wayland.
    const Variable noDisplay[]{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    endsWithOneLine("no display");
}

} // namespace
