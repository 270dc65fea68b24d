/*
 * Exercises the console's command line from raw text to reply: a line is cut into words, the words
 * are converted to the declared parameter types, and the matching command gets them as a record.
 * The first two tests call the word functions directly. The others go through performCommand with
 * the console plug-in loaded, which brings the built-in commands, and some also read the log lines
 * that the fixture collects.
 */
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/console/lkConsolePlugin.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(CommandWords, AreCutAtBlanksAndCommasOutsideQuotes) {
    // A pair of quotes with nothing between still makes an empty word, while blanks and commas
    // alone make none. The other kind of quote is kept inside a quoted word, and a quote without a
    // partner merely separates, as in it's.
    const std::pair<std::string_view, Words> cases[] = {
        {"x \"\" y", {"x", "", "y"}},
        {"a,b\tc", {"a", "b", "c"}},
        {"say 'hello, \"world\"'", {"say", "hello, \"world\""}},
        {"it's odd", {"it", "s", "odd"}},
        {" , ", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(splitWords(line), words) << line;
}

TEST(CommandWords, AreConvertedByType) {
    using enum ParameterType;
    // Numbers that cannot be read become NaN, but integers become 0. Integers lose their fraction
    // towards zero and wrap at 32 bits: 2147483648 is 2^31 and comes out as -2^31, and -1 read as
    // unsigned is 2^32 - 1.
    const std::tuple<std::string, ParameterType, std::string> cases[] = {
        {" -1.5e1 ", number, "-15"},
        {"", number, "0"},
        {"abc", number, "NaN"},
        {"1x", number, "NaN"},
        {"--1", number, "NaN"},
        {"0xFF", integer, "255"},
        {"-12.9", integer, "-12"},
        {"abc", integer, "0"},
        {"2147483648", integer, "-2147483648"},
        {"-1", unsignedInteger, "4294967295"},
        {"007", text, "007"},
    };
    for (const auto& [word, type, value] : cases) EXPECT_EQ(convertWord(word, type).toString(), value) << word;
}

class Lever final : public lkObject {
public:
    static void declare(Type<Lever>& type) { type.action("pull", &Lever::pull); }
    Auto<lkAction> action{"pull"};

private:
    // Returns its own parameter, so the reply shows whether the command's words reached the
    // action's info.
    Value pull(lkAction& performing) { return performing.info.get("times"); }
};

class Commands : public support::AppFixture {
protected:
    static std::string reply(std::string_view line) { return lkCommandManager::performCommand(line).value(); }

    lkConsolePlugin& plugin = lkApp::loadPlugin<lkConsolePlugin>();
};

TEST_F(Commands, TheBuiltInOnesReply) {
    const std::string hint = " Type 'list' to see a list of commands.";
    const std::string expected = " \nExpected Params: \"command:String\"";
    // The rows run in order against one console and build on each other: conalpha is read as 0.8
    // before the next row sets it to NaN. A row that changes a setting must stay below the rows
    // that read its default.
    const std::pair<std::string_view, std::string> cases[] = {
        {"HELP", "\tCommand \"HELP\" Not Found!"},
        {",", "\tCommand \"\" Not Found!"},
        {"man help", "just type help"},
        {"man list", "Lists out all available commands.\nExpects Params: null"},
        {"man x", "No registered command: 'x'." + hint},
        {"man", "What do you want to 'man'?" + hint + expected},
        {"man help me", "No registered command: 'help'." + hint + expected},
        {"conalpha", "conalpha is: 0.8"},
        {"conalpha abc", "conalpha changed to: NaN"},
        {"consize 12.9", "consize changed to: 12"},
        {"concolor2", "concolor2 is: 0x0"},
        {"concolor 0xff0000", "concolor changed to: 0xff0000"},
        {"confont _serif", "confont changed to: _serif or: _serif"},
        {"conwrap", "conwrap changed to: false"},
        {"debug fps", "\tINVALID PARAMETER: options are: 'objects', 'fps', 'memory', and 'stats'"},
        {"quit", "Unable to quit on this platform."},
    };
    for (const auto& [line, answer] : cases) EXPECT_EQ(reply(line), answer);
    // The last row's reply says that quitting is not possible, yet the host has been asked to
    // quit.
    EXPECT_TRUE(host.quitting());
    EXPECT_THAT(reply("fonts"), HasSubstr("DejaVu Sans"));
    EXPECT_THAT(reply("list extra"), HasSubstr("help - [object lkFunctionCommand]\nlist - [object lkScriptCommand]"));
}

TEST_F(Commands, AFunctionGetsItsRecordAndKeepsItsName) {
    const auto echo = [](const Record& parameters) { return Value(parameters).toString(); };
    lkCommandManager::registerFunction("echo", echo)->addParameter("alpha", ParameterType::number);
    // The second registration under a taken name is logged and dropped, so the reply below still
    // comes from the first function.
    lkCommandManager::registerFunction("echo", [](const Record&) { return "usurper"; });
    // The declared parameter turns .50 into the number 0.5 under its name alpha. The surplus word
    // is kept under p1 rather than lost.
    EXPECT_EQ(reply("echo .50 extra"), "{command: echo, alpha: 0.5, p1: extra}");
    EXPECT_THAT(lines, Contains(HasSubstr("Adding duplicate command 'echo'.")));

    lkCommandManager::registerFunction("boom", [](const Record&) -> std::string { throw std::runtime_error("why"); });
    EXPECT_THAT(reply("boom"), HasSubstr("failed: why"));

    // The lines logged so far must go first, because ElementsAre compares the whole list.
    lines.clear();
    lkCommandManager::instance()->tabComplete("conc");
    EXPECT_THAT(lines, testing::ElementsAre("concolor", "concolor2", std::string(46, '-')));
}

TEST_F(Commands, AnActionRunsPastThePermissionsUntilItIsReleased) {
    Lever& lever = lk::create<Lever>();
    // The id becomes part of the name pull_1 in the replies. The action is disallowed here, and
    // the command performs it all the same.
    lever.action->id("1").disallow();
    lkCommandManager::registerAction(lever.action, "pull")->addParameter("times", ParameterType::integer);
    // The word 0 is converted to an integer, stored as times, and returned by Lever::pull as the
    // output after the line break.
    EXPECT_EQ(reply("pull 0"), "lkAction pull_1 performed with output:\n0");
    EXPECT_EQ(reply("man pull"), "Triggers action: pull_1.\nCreated by: [object Lever]");
    // Releasing the owner releases its action, and the command goes with it, so no command is left
    // pointing at a dead action.
    lever.release();
    EXPECT_THAT(reply("pull"), HasSubstr("Not Found!"));
}

} // namespace
} // namespace lumenkit
