/*
 * Drives the console, its toasts and the object list the way a user would, with keys, fingers,
 * clicks and typed lines on a 640 by 960 stage. The Console fixture loads the plug-in and offers
 * the input helpers. Toasts adds short cuts for stacked messages, and OverTheGame turns on drawing
 * and puts a coloured GPU quad below, so that blending can be read from screenshots. Log numbers
 * and pixel positions in the tests depend on this setup.
 */
#include "lumenkit/lkShortStack.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/console/lkConsolePlugin.h"
#include "lumenkit/plugins/gpu/lkGpuPlugin.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "support/AppFixture.h"
#include "support/Pictures.h"

namespace lumenkit {
namespace {

namespace key = host::key;
using support::IsAboutColor;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Console : public support::AppFixture {
protected:
    // The member initialisers below run before this body, so the plug-in is loaded by the time the
    // log is cleared. The first line a test logs is then number 2, which the expected texts rely
    // on.
    explicit Console(bool draws = false) : AppFixture({.launch = {.stageSize = {640, 960}}, .draws = draws}) {
        lkLog::clearLog();
    }

    void tap(unsigned code) {
        stage.pressKey(code);
        stage.releaseKey(code);
    }
    void enter(std::string_view line) {
        stage.inputText(line);
        tap(key::enter);
    }
    void tapWithFingers(int count) {
        // All fingers go down before the first is lifted, so they count as one tap of that many
        // fingers.
        for (int id = 0; id < count; ++id) stage.beginTouch(id, {300, 500});
        for (int id = 0; id < count; ++id) stage.endTouch(id, {300, 500});
        frames(2);
    }
    // Needs a focused field, since the focus is dereferenced unchecked.
    std::string typed() const { return stage.focus()->text(); }
    // The console must be open, with its log under this point; the cast to a reference throws for
    // any other target.
    host::TextField& logField() { return dynamic_cast<host::TextField&>(stage.targetAt({300, 5})); }

    host::Stage& stage = host.stage();
    lkLog& console = lkApp::loadPlugin<lkConsolePlugin>().console();
};

TEST_F(Console, OpensAndClosesByKeyTapCodeAndMessage) {
    // Press, press, release is what a held key sends. It has to open the console once, not open it
    // and close it again.
    stage.pressKey(key::backquote);
    tap(key::backquote);
    EXPECT_TRUE(console.isOpen() && console.isFocused());
    // The characters of the opening key and the tab are kept out of the input line, so only the a
    // arrives.
    stage.inputText("`a~\t");
    EXPECT_EQ(typed(), "a");

    tapWithFingers(5);
    EXPECT_THAT(stage.texts(), IsEmpty());
    // The tap code is 1, 4, 1, 2 fingers in that order. The console comes back with an empty input
    // line; the a typed earlier is gone.
    for (const int fingers : {1, 4, 1, 2}) tapWithFingers(fingers);
    EXPECT_EQ(typed(), "");
    shout(msg::closeConsole);
    EXPECT_FALSE(console.isOpen());
}

TEST_F(Console, TakesTheKeysOnlyWhileFocused) {
    int heard = 0;
    const auto listening = stage.keyDown.connect([&](host::KeyEvent&) { ++heard; });
    console.open();
    tap(key::back);
    EXPECT_EQ(heard, 0);
    // A click below the console takes the focus away but leaves it open. From then on keys reach
    // the other listeners, until tab gives the focus back.
    click({300, 800});
    tap(key::back);
    EXPECT_EQ(heard, 1);
    tap(key::tab);
    EXPECT_TRUE(console.isFocused());
}

TEST_F(Console, EchoesCommandsAfterWhatTheyLogAndRemembersThem) {
    lkCommandManager::registerFunction("talk", [](const Record&) { return lk::log("said") + "!"; });
    console.open();
    enter("talk");
    const std::string dashes = "\n     > " + std::string(48, '-');
    // The command runs before its own line is logged, so said gets number 2 and talk number 3. The
    // reply follows without a number, between two rules of 48 dashes.
    EXPECT_EQ(lkLog::history(), "   2 > said\n   3 > talk" + dashes + "\n     > said!" + dashes);

    enter("help");
    std::vector<std::string> recalled;
    // Up stops at the oldest line and down at the newest, so the third up repeats talk and the
    // second down repeats help.
    for (const unsigned code : {key::up, key::up, key::up, key::down, key::down}) {
        tap(code);
        recalled.push_back(typed());
    }
    EXPECT_THAT(recalled, ElementsAre("help", "talk", "talk", "help", "help"));
}

TEST_F(Console, ShowsOnlyAWindowOfALongLog) {
    for (int i = 0; i < 100'000; ++i) lk::log("line", i);
    console.open();
    EXPECT_THAT(logField().text(), EndsWith("100001 > line 99999"));
    // The field holds just the lines around the scroll position, not the entire log.
    EXPECT_LT(logField().lineCount(), 40);

    const int last = console.scrollV();
    EXPECT_EQ(last, 100'000 - logField().visibleLines());
    // Page down at the end does nothing, page up moves one line and the wheel three, which makes
    // last - 4. The resize must not move the position.
    tap(key::pageDown);
    tap(key::pageUp);
    stage.turnWheel({300, 5}, 3);
    shout(msg::sceneResize);
    EXPECT_EQ(console.scrollV(), last - 4);

    // A position before the start is clamped, and page up cannot leave the first line. Paging
    // through an emptied log must work too.
    console.setScrollV(-5);
    tap(key::pageUp);
    EXPECT_THAT(logField().text(), StartsWith("   2 > line 0\n"));
    lkLog::clearLog();
    tap(key::pageUp);
    EXPECT_EQ(logField().text(), "");
}

TEST_F(Console, ScrollsThroughALineLongerThanItself) {
    lk::log(std::string(3000, 'x'));
    console.open();
    // The one log entry wraps over more rows than the field shows, so scrolling has to move inside
    // the entry, row by row, instead of from entry to entry.
    const int bottom = logField().scroll();
    EXPECT_GT(bottom, 10);
    tap(key::pageUp);
    EXPECT_EQ(logField().scroll(), bottom - 1);
}

class Toasts : public Console {
protected:
    // A time of 0 keeps the toast until it is tapped; otherwise it goes after that many
    // milliseconds.
    static lkShortStack& toast(std::string_view text, double ms) { return lk::create<lkShortStack>().setup(text, ms); }
    static double topOf(lkShortStack& toast) { return toast.transform().y(); }
};

TEST_F(Toasts, StackUpwardsAndCloseRanks) {
    lkShortStack& first = toast("first", 0);
    // A toast is 42.8 high, so the first sits at 960 - 42.8 = 917.2. Two newer ones push it up to
    // 917.2 - 85.6 = 831.6, and when the second expires it drops by one height to 874.4.
    EXPECT_NEAR(topOf(first), 917.2, 0.05);
    toast("second", 1000);
    lkShortStack& third = toast("third", 0);
    EXPECT_NEAR(topOf(first), 831.6, 0.05);
    seconds(1.1);
    EXPECT_THAT(stage.texts(), ElementsAre("first", "third"));
    EXPECT_NEAR(topOf(first), 874.4, 0.05);
    stage.setSize({960, 640});
    // The newest toast is the lowest one. On a stage 640 high it moves to 640 - 42.8 = 597.2.
    EXPECT_NEAR(topOf(third), 597.2, 0.05);
}

TEST_F(Toasts, ALongMessageIsShownWhole) {
    const host::TextField& field = toast(std::string(130, 'x'), 0).creations<lkTextNode>().front()->field();
    // No scroll range means that no row is cut off, and the next check keeps the text's lower edge
    // inside the toast.
    EXPECT_EQ(field.maxScroll(), 0);
    EXPECT_LE(field.y() + field.textSize().height, lkShortStack::HEIGHT());
}

TEST_F(Toasts, OneTapPerformsTheActionAndRemovesTheToast) {
    auto& shown = lk::create<lkShortStack>();
    auto& action = shown.create<lkClickAction>();
    int performed = 0;
    action.pushScript([&](lkAction&) { return ++performed; });
    shown.setup("tap me", 0, &action);
    // The toast covers y from 917.2 to 960, so this point hits it.
    click({320, 930});
    EXPECT_EQ(performed, 1);
    EXPECT_THAT(stage.texts(), IsEmpty());
}

class OverTheGame : public Console {
protected:
    OverTheGame() : Console(true) {
        lkApp::loadPlugin<lkGpuPlugin>(false);
        frames(2);
        // The quad fills the stage with one known colour, so a pixel that differs from it shows
        // what the console or a toast has drawn on top.
        lk::create<lkGpuQuadNode>().setup(640, 960, 0xC86400).attach(lk::gpuScene()->addLayer("game"));
    }

    std::uint32_t pixel(int x, int y) { return host.screenshot().at(x, y); }
    bool shows(std::uint32_t color) {
        const host::Bitmap screen = host.screenshot();
        return std::ranges::any_of(screen.pixels(), [&](auto pixel) { return support::isAbout(pixel, color); });
    }
};

TEST_F(OverTheGame, AToastDarkensWhatLiesBeneath) {
    lk::create<lkShortStack>().setup("");
    // This point lies just above the toast and keeps the quad's colour. The next lies inside,
    // where 74 percent is left: 200 becomes 148 and 100 becomes 74.
    EXPECT_THAT(pixel(2, 905), IsAboutColor(0xC86400));
    EXPECT_THAT(pixel(2, 958), IsAboutColor(0x944A00));
    EXPECT_THAT(pixel(320, 935), IsAboutColor(0xE8E0D9));
}

TEST_F(OverTheGame, TheConsoleShowsItsLook) {
    console.open();
    // The default opacity of 0.8 lets a fifth of the quad through: 200 becomes 40 and 100 becomes
    // 20.
    EXPECT_THAT(pixel(630, 100), IsAboutColor(0x281400));
    for (const char* line : {"conalpha 1", "concolor2 0x0000ff", "conheight 3", "consize 40"}) enter(line);
    // With conheight 3 the console ends above this point. After congrow its blue bar reaches y
    // 950.
    EXPECT_THAT(pixel(630, 900), IsAboutColor(0xC86400));
    enter("congrow");
    EXPECT_THAT(pixel(630, 950), IsAboutColor(0x0000FF));
    console.logWarning("HHH");
    EXPECT_TRUE(shows(0xFFFF00));

    // The flash starts near white, with or without tints, and ends on the bar's own colour.
    for (const bool tints : {true, false}) {
        console.look.useTints = tints;
        console.refresh();
        console.flash();
        frames();
        // The bar's own colour has no red or green, so high values in both can come only from the
        // flash.
        EXPECT_GT(pixel(630, 950) >> 16 & 0xFF, 230);
        EXPECT_GT(pixel(630, 950) >> 8 & 0xFF, 230);
        seconds(0.5);
        EXPECT_THAT(pixel(630, 950), IsAboutColor(0x0000FF));
    }
}

TEST_F(OverTheGame, TheObjectListStaysInTheCornerAndTakesNoInput) {
    // The same command creates the list and, given again, destroys it.
    EXPECT_EQ(lkCommandManager::performCommand("debug objects"), "\t[class lkObjectList] created");
    frames(2);
    EXPECT_THAT(stage.texts(), ElementsAre(HasSubstr("lkFunctionCommand")));
    stage.setSize({600, 900});
    stage.setSize({640, 960});
    EXPECT_THAT(pixel(0, 0), IsAboutColor(0x281400));
    // The list lies over this corner, yet the pointer does not find its text field, so input
    // passes through to what is below.
    EXPECT_EQ(dynamic_cast<host::TextField*>(&stage.targetAt({5, 5})), nullptr);
    EXPECT_EQ(lkCommandManager::performCommand("debug objects"), "\t[class lkObjectList] destroyed");
    EXPECT_THAT(pixel(0, 0), IsAboutColor(0xC86400));
}

} // namespace
} // namespace lumenkit
