/*
 * Checks the line commands that drive the game from outside: malformed lines are refused, and a
 * run can be repeated exactly.
 */
#include "drive/Commands.h"
#include "host/runtime/Json.h"
#include "support/GameFixture.h"

namespace {

using Driver = support::GameFixture;

TEST_F(Driver, ABadLineGetsAnErrorAndDoesNothing) {
    launch();
    for (const char* line : {"", "jump", "frames", "frames -1", "frames 1.5", "frames 2 3", "press 1 x", "skip nan",
                             "fingers 99", "state now", "screenshot nowhere.png"}) {
        EXPECT_TRUE(drive::runCommand(game(), line).contains("error")) << line;
    }
    // No frame may have run, not even for lines that begin well, such as "frames 2 3".
    EXPECT_EQ(game().elapsedSeconds(), 0);
}

TEST_F(Driver, ARunIsAFunctionOfItsSeedAndItsLines) {
    const auto transcript = [&](std::uint64_t seed) {
        // A fresh folder for each run, so nothing saved by one can colour the next. It is deleted
        // when the lambda returns, after quit.
        const support::TempDir stores;
        options.launch.dataDir = stores.path();
        options.seed = seed;
        startLevel("5");
        drive::Player(game(), drive::Skill::skilled()).move();
        drive::runCommand(game(), "frames 300");
        std::string state = host::toJson(drive::runCommand(game(), "state"));
        quit();
        return state;
    };
    const std::string first = transcript(7);
    // Makes sure that the states compared come from a level in play.
    EXPECT_THAT(first, testing::HasSubstr(R"("screen":"GameScreen")"));
    EXPECT_EQ(transcript(7), first);
    EXPECT_NE(transcript(8), first);
}

} // namespace
