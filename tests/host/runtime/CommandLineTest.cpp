/*
 * Turns argument lists into a Launch and checks which source wins for a setting and how bad input
 * is refused. The fixture writes the shipped settings.json into a temporary folder, and parse()
 * passes that folder in front of the arguments under test. A refusal is an empty result, a message
 * on stderr and an exit code other than 0.
 */
#include <gmock/gmock.h>

#include "host/runtime/CommandLine.h"
#include "support/TempDir.h"

namespace {

using namespace host;

struct CommandLineTest : testing::Test {
    CommandLineTest() { app.write("settings.json", R"({"skin": "dragon", "version": "1.0", "qa": false})"); }

    std::optional<Launch> parse(const std::vector<std::string>& arguments) {
        std::vector<const char*> argv{"game", "--app-dir", app.path().c_str()};
        // argv borrows these strings; arguments outlives the call that reads them.
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        CommandLine commandLine("game");
        auto launch = commandLine.parse(static_cast<int>(argv.size()), argv.data());
        exitCode = commandLine.exitCode();
        return launch;
    }

    support::TempDir app;
    int exitCode = 0;
};

TEST_F(CommandLineTest, LaysTheOptionsOverTheShippedSettings) {
    // Options beat this file and the file beats the shipped settings, wherever they stand on the
    // command line: qa turns true, but skin becomes "cake" although --settings comes after --skin.
    const auto extra = app.write("extra.json", R"({"qa": true, "skin": "dragon", "reportUrl": "http://old"})");
    const auto launch = parse({"--skin", "cake", "--services", "http://127.0.0.1:9/", "--settings", extra, "--level",
                               "12", "--size", "480x800", "hoard://a=1"});
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->settings.get("version"), "1.0");
    EXPECT_EQ(launch->settings.get("qa"), true);
    EXPECT_EQ(launch->settings.get("skin"), "cake");
    // --services replaces the file's address and loses its trailing slash.
    EXPECT_EQ(launch->settings.get("reportUrl"), "http://127.0.0.1:9");
    EXPECT_EQ(launch->parameters, (Record{{"level", "12"}}));
    EXPECT_EQ(launch->stageSize, (Size{480, 800}));
    EXPECT_EQ(launch->deepLink, "hoard://a=1");
}

TEST_F(CommandLineTest, ExplainsWhatItCannotUse) {
    const auto expectRefusal = [&](const std::vector<std::string>& arguments, const char* message) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(parse(arguments));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(message));
        EXPECT_NE(exitCode, 0);
    };
    // One number, zeros, a missing height, a third number and a width that is too large.
    for (const char* size : {"640", "0x0", "640x", "640x1136x2", "99999x640"}) expectRefusal({"--size", size}, "WxH");
    expectRefusal({"--skin", "robot"}, "dragon");
    expectRefusal({"--services", "localhost"}, "http");
    expectRefusal({"--settings", app.write("list.json", "[]")}, "list.json");
    expectRefusal({"--colour"}, "--colour");
    // Comes last, because the refusals above need the shipped settings to be readable.
    std::filesystem::remove(app.path() / "settings.json");
    expectRefusal({}, "settings.json");
}

} // namespace
