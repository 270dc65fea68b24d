/*
 * Exercises a text field on a stage through keys, typed text and the pointer, and checks its text,
 * its scrolling or the pixels it draws. Colours serve as markers: a run gets a colour of its own,
 * and the first column holding it tells where those characters were drawn. Typing needs a focused,
 * editable field, which edit() sets up first.
 */
#include <array>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "host/display/Shapes.h"
#include "host/display/TextField.h"
#include "host/display/text/Characters.h"
#include "host/display/text/TextLayout.h"
#include "host/runtime/Stage.h"

namespace host {
namespace {

using namespace test;

class Text : public testing::Test {
protected:
    void tap(std::initializer_list<unsigned> codes) {
        for (const unsigned code : codes) {
            stage.pressKey(code);
            stage.releaseKey(code);
        }
    }
    // Takes the options by value to force editable on, then clicks inside the field to give it the
    // focus.
    void edit(FieldOptions options = {}) {
        options.editable = true;
        field->setOptions(options);
        stage.pressPointer({5, 5});
        stage.releasePointer({5, 5});
    }
    /// The leftmost column that holds the colour, or -1.
    int firstColumnOf(std::uint32_t pixel) {
        const Bitmap picture = pictureOf(stage);
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.at(x, y) == pixel) return x;
        return -1;
    }

    Stage stage{{200, 200}};
    std::shared_ptr<TextField> field = add<TextField>(stage);
};

TEST_F(Text, RunsAndMarkupColourTheirCharacters) {
    field->setStyle({.size = 30, .color = 0x0000FF});
    field->setText("ÄHH");
    // The range counts characters and leaves out its end, so it colours the third one. In bytes,
    // where Ä takes two, it would hit the first H and start well left of column 40.
    field->addRun({2, 3, 0xFF0000});
    const int third = firstColumnOf(0xFFFF0000);
    EXPECT_GT(third, 40);
    EXPECT_LT(firstColumnOf(0xFF0000FF), 10);

    field->setMarkup("ÄH<FONT color=\"#00ff00\">H</FONT><br/>&lt;3");
    EXPECT_EQ(firstColumnOf(0xFF00FF00), third);
    EXPECT_THAT(stage.texts(), testing::ElementsAre("ÄHH\n<3"));
    field->setVisible(false);
    EXPECT_TRUE(stage.texts().empty());
}

TEST_F(Text, FontsWarmedOnAWorkerDrawAsTheThreadsOwn) {
    const std::array styles{TextStyle{.size = 22, .bold = true}, TextStyle{.size = 20}};
    field->setStyle(styles[0]);
    field->setText("+1 Recommend");
    const auto picture = [&] {
        const Bitmap drawn = pictureOf(stage);
        return std::vector(drawn.pixels().begin(), drawn.pixels().end());
    };
    const auto own = picture();

    std::optional<WarmFonts> warmed;
    // The fonts are made on the other thread and joined before this one adopts them.
    std::thread([&] { warmed.emplace(styles, "+1 Recommend"); }).join();
    warmed->adopt();
    // Laid out before the hand-over, and kept.
    EXPECT_EQ(picture(), own);
    // Changing the text and back forces a new layout, so the next picture comes from the adopted
    // fonts and not from the kept layout.
    field->setText("+1 Recommend ");
    field->setText("+1 Recommend");
    EXPECT_EQ(picture(), own);
    field->setStyle(styles[1]);
    // A different style must give a different picture, or the equal ones above would prove
    // nothing.
    EXPECT_NE(picture(), own);
}

TEST_F(Text, AutoSizeKeepsItsAnchor) {
    for (const auto& [mode, share] :
         {std::pair{AutoSize::left, 0.0}, {AutoSize::center, 0.5}, {AutoSize::right, 1.0}}) {
        field->setText("a");
        field->setOptions({.autoSize = mode});
        // The share is the point of the width that must stay put: with 0.5, a field that grows by
        // 200 has to move left by 100.
        const double anchor = field->x() + field->width() * share;
        field->setText("a good deal longer than the box was");
        EXPECT_GT(field->width(), 150);
        EXPECT_NEAR(field->x() + field->width() * share, anchor, 1e-9);
    }
}

TEST_F(Text, WrapsAndScrollsByLines) {
    field->setOptions({.wordWrap = true});
    field->setStyle({.size = 30});
    field->setText("HHH HHH HHH HHH");
    // Characters 12 to 14 are the last HHH, on the fourth line. It is out of view at first, and a
    // turn of -9 scrolls to 2, which is enough to show it.
    field->addRun({12, 15, 0xFF0000});
    EXPECT_EQ(field->lineCount(), 4);
    EXPECT_EQ(firstColumnOf(0xFFFF0000), -1);
    stage.turnWheel({5, 5}, -9);
    EXPECT_EQ(field->scroll(), 2);
    EXPECT_GE(firstColumnOf(0xFFFF0000), 0);
}

TEST_F(Text, EditsWholeCharacters) {
    int edits = 0;
    const auto counting = field->edited.connect([&] { ++edits; });
    edit();
    stage.inputText("grün\n!");
    // The single line drops the newline, leaving "grün!". Two steps left and a backspace remove
    // the ü whole, backspace at the start does nothing, del takes the g, and enter adds nothing.
    tap({key::left, key::left, key::backspace, key::home, key::backspace, key::del, key::end, key::enter});
    stage.inputText("\xFF");
    EXPECT_EQ(field->text(), "rn!\uFFFD");
    // The two inputs, one backspace and the del count; keys that change nothing do not. The
    // invalid byte arrives as the replacement character.
    EXPECT_EQ(edits, 4);
}

TEST_F(Text, SelectionIsCopiedAndReplaced) {
    std::string clipboard;
    const auto copying = stage.textCopied.connect([&](const std::string& text) { clipboard = text; });
    field->setText("id 42");
    stage.pressPointer({0, 5});
    stage.movePointer({150, 5});
    stage.releasePointer({150, 5});
    stage.pressKey(key::control);
    // Control is held from the line above, and the last entry lets it go. The field is not
    // editable yet, so copying works while cutting and typing leave the text alone.
    tap({'C', 'X', key::control});
    stage.inputText("x");
    EXPECT_EQ(clipboard, "id 42");
    EXPECT_EQ(field->text(), "id 42");

    field->setOptions({.editable = true, .restriction = "0-9", .maxChars = 3});
    // The selection is still there and gets replaced; the letter is dropped, and the rest stops at
    // three characters.
    stage.inputText("1a2345");
    EXPECT_EQ(field->text(), "123");
}

TEST_F(Text, KeysReachOnlyAFocusedFieldOnTheStage) {
    edit();
    int laterListenerCalls = 0;
    const auto first = stage.keyDown.connect([](KeyEvent& event) {
        event.preventDefault();
        event.stopLaterListeners();
    });
    const auto later = stage.keyDown.connect([&](KeyEvent&) { ++laterListenerCalls; });
    // Preventing the key's default also swallows the text that comes with it, until the key is
    // released.
    EXPECT_FALSE(stage.pressKey('A'));
    stage.inputText("suppressed");
    stage.releaseKey('A');
    EXPECT_EQ(laterListenerCalls, 0);

    stage.inputText("typed");
    field->removeFromParent();
    stage.inputText("detached");
    stage.addChild(field);
    // The field is back on the stage, but the press lands outside it, so typed text must not reach
    // it.
    stage.pressPointer({150, 150});
    stage.inputText("unfocused");
    EXPECT_EQ(field->text(), "typed");
}

TEST(Restriction, AdmitsRangesAndExceptions) {
    // An empty restriction admits nothing, and a leading ^ starts from everything. A later ^ takes
    // characters out again, so A-Z^Q refuses Q. An escaped dash is a plain character, as is a dash
    // or a backslash at the end.
    const std::tuple<std::u32string, char32_t, bool> cases[] = {
        {U"a-f", 'c', true},  {U"a-f", 'C', false},   {U"", 'a', false},      {U"^`~", 'a', true},
        {U"^`~", '~', false}, {U"A-Z^Q", 'Q', false}, {U"a\\-z", 'b', false}, {U"a\\-z", '-', true},
        {U"a-", '-', true},   {U"\\", '\\', true}};
    for (const auto& [restriction, character, expected] : cases)
        EXPECT_EQ(admits(restriction, character), expected) << toUtf8(restriction) << ' ' << toUtf8({&character, 1});
}

} // namespace
} // namespace host
