/*
 * Lays out and draws text in a tiny font of coloured blocks, so that results can be given as exact
 * rectangles and rows of colour letters. At size 4 a letter moves the pen on by 3 and a space by
 * 2, and a line is 4 high; other sizes scale these numbers. Most tests alter one Text step by
 * step, so later expectations build on the earlier state.
 */
#include "host/gpu/BitmapFont.h"
#include "host/gpu/GpuTest.h"
#include "host/gpu/Text.h"
#include "host/runtime/Xml.h"

namespace host::gpu {
namespace {

class GpuText : public GpuTest {
protected:
    GpuText() { display.fonts()->add("Blocks", font); }

    std::shared_ptr<Text> addText(Size box, std::string text, TextStyle with) {
        return place(std::make_shared<Text>(display.fonts(), box, std::move(text), std::move(with)));
    }

    std::shared_ptr<BitmapFont> font = std::make_shared<BitmapFont>(
        std::make_shared<Page>(blockFontPicture(), TextureOptions{}), Xml::parse(blockFont));
    TextStyle style{"Blocks", 4, 0xFFFFFF, HAlign::left, VAlign::top};
};

TEST_F(GpuText, GlyphsAreKernedOffsetAndTintedAndUnknownOnesSkipped) {
    const auto text = addText({50, 50}, "ab\xFF?a é", style);
    // Kerning pulls b from column 3 to 2. The byte 0xFF and the question mark take no room, so the
    // next a starts at 2 + 3 = 5 and é at 5 + 3 + 2 = 10.
    EXPECT_EQ(corner(12, 3), "..........GG/RRGG.RR...GG/RRGG.RR.....");
    text->set(&TextStyle::color, 0xFF0000);
    // The style's colour multiplies the glyph's own: red keeps the a, while the green b comes out
    // black.
    EXPECT_EQ(corner(7, 2), "......./RR...RR");
}

TEST_F(GpuText, LinesWrapAndAlign) {
    // In the box of 16 by 20, "aa" counts as 6 wide: centred it starts at (16 - 6) / 2 = 5,
    // without its trailing spaces, and right aligned at 16 - 6 = 10. A \r\n is one break, so the
    // last text has three lines, 12 high, starting at 20 - 12 = 8; the letter a begins one row
    // lower.
    const struct {
        const char* text;
        HAlign across;
        VAlign down;
        bool wraps;
        Rect covered;
    } cases[] = {
        {"aa aa", HAlign::left, VAlign::top, true, {0, 1, 13, 2}},
        {"aa aa a", HAlign::left, VAlign::top, true, {0, 1, 13, 6}},
        {"aa aa a", HAlign::left, VAlign::top, false, {0, 1, 18, 2}},
        {"aaaaaa", HAlign::left, VAlign::top, true, {0, 1, 14, 6}},
        {"aa   ", HAlign::center, VAlign::center, true, {5, 9, 5, 2}},
        {"a\r\n\naa", HAlign::right, VAlign::bottom, true, {10, 9, 5, 10}},
    };
    const auto text = addText({16, 20}, "", style);
    for (const auto& [words, across, down, wraps, covered] : cases) {
        text->setText(words);
        text->setStyle({"Blocks", 4, 0xFFFFFF, across, down, wraps});
        // The computed bounds and the pixels on the screen must agree.
        EXPECT_EQ(text->textBounds(), covered) << words;
        EXPECT_EQ(paintedArea(screen()), covered) << words;
    }
}

TEST_F(GpuText, AutoScaleTakesTheLargestSizeThatFitsWithoutCuttingAWord) {
    style.fontSize = 40;
    style.autoScale = true;
    const auto text = addText({60, 90}, "a", style);
    EXPECT_EQ(text->shownFontSize(), 40);
    text->setText("aaaa");
    // Four letters are 12 wide at size 4, so 3 times the font size: 60 / 3 = 20.
    EXPECT_EQ(text->shownFontSize(), 20);
    text->setText("aa aa aa");
    // Three lines of height 30 fill the 90; at this size "aa" is 45 wide and fits in 60.
    EXPECT_EQ(text->shownFontSize(), 30);
    text->setHeight(0);
    // No size fits a height of 0, so this is the lower limit.
    EXPECT_EQ(text->shownFontSize(), 3);
}

TEST_F(GpuText, AutoSizeFollowsTheText) {
    const auto text = addText({7, 50}, "aa aa", style);
    // The vertical case follows the horizontal one and is 7 wide again: the size first asked for
    // is kept, not overwritten by an automatic one.
    const std::pair<AutoSize, Size> cases[] = {{AutoSize::none, {7, 50}},
                                               {AutoSize::horizontal, {14, 50}},
                                               {AutoSize::vertical, {7, 8}},
                                               {AutoSize::bothDirections, {14, 4}}};
    for (const auto& [autoSize, size] : cases) {
        text->set(&TextStyle::autoSize, autoSize);
        EXPECT_EQ((Size{text->width(), text->height()}), size);
    }
}

TEST_F(GpuText, ADeviceFontStandsInUntilTheBitmapFontIsRegistered) {
    const auto text = addText({90, 60}, "many words to be wrapped",
                              {"Later", 60, 0x00FF00, HAlign::right, VAlign::bottom, true, true});
    EXPECT_GT(text->shownFontSize(), 10);
    const Bitmap pixels = screen();
    const Rect painted = paintedArea(pixels);
    EXPECT_NEAR(painted.right(), 90, 2);
    EXPECT_NEAR(painted.bottom(), 60, 3);
    EXPECT_GT(painted.height, 30);
    EXPECT_THAT(pixels.pixels(), testing::Contains(green));

    display.fonts()->add("Later", font);
    text->setText("a");
    // At size 60 the advance is 45, so the letter starts at 90 - 45 = 45; its block is 30 wide and
    // begins 15 below the line's top.
    EXPECT_EQ(text->textBounds(), (Rect{45, 15, 30, 30}));
    display.fonts()->remove("Later");
    EXPECT_GT(text->textBounds().height, 40);
}

TEST_F(GpuText, OnlyVisibleTextsAreListedWithOrWithoutDrawing) {
    addText({50, 50}, "a", style);
    addText({50, 50}, "aa", style)->setVisible(false);
    addText({50, 50}, "aaa", style)->setY(100);
    addText({50, 50}, "b", style);
    EXPECT_THAT(display.texts(), testing::ElementsAre("a", "b"));
    // The list must not depend on anything being drawn.
    display.replaceBackend(makeNullBackend());
    EXPECT_THAT(display.texts(), testing::ElementsAre("a", "b"));
}

} // namespace
} // namespace host::gpu
