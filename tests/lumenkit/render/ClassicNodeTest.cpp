/*
 * Covers the nodes drawn on the classic display tree: shapes, sprites, texts and native input
 * fields. One owner creates the nodes on an input-enabled layer and notes their hooks in a trace,
 * while screen() draws the stage into a bitmap so that tests can compare pixels and painted areas.
 * Pictures come from a temporary app folder or a local server, and a load reports its outcome only
 * once frames have run.
 */
#include "host/display/NativeTextField.h"
#include "host/runtime/Loader.h"
#include "host/runtime/PictureCodec.h"
#include "lumenkit/Trace.h"
#include "lumenkit/lkActor.h"
#include "lumenkit/render/lkScene.h"
#include "lumenkit/render/nodes/lkNativeTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/render/nodes/lkSpriteNode.h"
#include "lumenkit/render/nodes/lkTextNode.h"
#include "support/AppFixture.h"
#include "support/Listening.h"
#include "support/Pictures.h"
#include "support/TempDir.h"

namespace lumenkit {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class NodeOwner final : public lkActor, public ITemplateSource {
public:
    static void declare(Type<NodeOwner>& type) {
        type.on(hook::spriteLoaded, &NodeOwner::loaded);
        type.on(hook::spriteLoadError, &NodeOwner::failed);
        type.on(hook::onChange, &NodeOwner::changed);
        type.on(hook::onFocusOut, &NodeOwner::lostFocus);
        type.on(hook::onManualFocusOut, &NodeOwner::pressedElsewhere);
    }

    // Every key gets the same template, so shapes, sprites and texts can be compared on one set of
    // attributes.
    host::Xml defaultTemplate(std::string_view) const override {
        return host::Xml::parse(
            R"(<node x="5" y="6" width="90" height="40" size="20" color="0xFF0000" wordWrap="true">Hello</node>)");
    }

private:
    void loaded() { Trace::note("loaded"); }
    void failed() { Trace::note("failed"); }
    void changed() { Trace::note("changed"); }
    void lostFocus() { Trace::note("lostFocus"); }
    void pressedElsewhere() { Trace::note("elsewhere"); }
};

// This has to be a base listed before AppFixture. Bases are built in order, so the folder exists
// when its path is passed on, and it outlives the app because bases are destroyed in reverse. A
// member of ClassicNodes would be built too late.
struct AppFolder {
    TempDir folder;
};

class ClassicNodes : protected AppFolder, public AppFixture {
protected:
    ClassicNodes() : AppFixture({.launch = {.appDir = folder.path(), .stageSize = {200, 200}}}) {
        owner.transform().attach(lk::scene().addLayer("test").enableInput());
    }

    host::Bitmap screen() {
        // The black ground lets a test tell painted pixels from untouched ones, which is what the
        // expected areas and the outside points rely on.
        host::Bitmap bitmap(200, 200, black);
        drawInto(bitmap, host.stage());
        return bitmap;
    }
    bool shows(std::uint32_t pixel) { return std::ranges::count(screen().pixels(), pixel) > 0; }

    NodeOwner& owner = lk::create<NodeOwner>();
};

TEST_F(ClassicNodes, EachFigureCoversItsArea) {
    using Draw = void (*)(lkShapeNode&);
    // Each row gives the drawing, the area it must cover and a point that must stay black. That
    // point tells figures with equal bounds apart: (1, 1) lies in the 20 by 20 box of a circle of
    // radius 10 but 12.7 from its centre. A circle starts at the origin by default and is centred
    // on it with the last argument; a line is centred on its axis, so a thickness of 4 gives y
    // from -2 to 2.
    const std::tuple<Draw, Rect, Point> figures[] = {
        {[](lkShapeNode& n) { n.drawRect(50); }, {0, 0, 50, 50}, {51, 1}},
        {[](lkShapeNode& n) { n.drawOffsetRect(10, 20, 50); }, {10, 20, 50, 50}, {5, 25}},
        {[](lkShapeNode& n) { n.drawRoundedRect(60, 40, 40); }, {0, 0, 60, 40}, {3, 3}},
        {[](lkShapeNode& n) { n.drawCircle(10); }, {0, 0, 20, 20}, {1, 1}},
        {[](lkShapeNode& n) { n.drawCircle(10, 0xFFFFFF, 1, 0, 0, 1, true); }, {-10, -10, 20, 20}, {9, 9}},
        {[](lkShapeNode& n) { n.drawCircleSegment(-90, 20); }, {0, -20, 20, 20}, {18, -18}},
        {[](lkShapeNode& n) {
             n.drawShape(std::vector<Point>{{0, 0}, {40, 0}, {20, 30}});
         },
         {0, 0, 40, 30},
         {2, 25}},
        {[](lkShapeNode& n) { n.drawLine(30, 4); }, {0, -2, 30, 4}, {31, 0}},
    };
    auto& node = owner.create<lkShapeNode>().attach();
    // Some figures reach into negative coordinates, so the node is moved far enough to keep them
    // on the bitmap.
    node.setPosition(100, 100);
    for (const auto& [draw, area, outside] : figures) {
        // Figures drawn on one node add up, so the previous one has to be cleared first.
        draw(node.clear());
        const host::Bitmap shown = screen();
        EXPECT_EQ(paintedArea(shown), host::Matrix::translation(100, 100).apply(area));
        EXPECT_EQ(shown.at(100 + area.center().x, 100 + area.center().y), white);
        EXPECT_EQ(shown.at(100 + outside.x, 100 + outside.y), black);
    }
}

TEST_F(ClassicNodes, FiguresAddUpWithTheirOutlinesAndGradients) {
    auto& node = owner.create<lkShapeNode>().attach();
    // The gradient runs from red on the left to blue on the right. The outline, 2 thick, straddles
    // the edge at x 10, so it colours x 9 as well, outside the rectangle proper.
    node.drawRectWithGradient(100, 50, 0xFF0000, 1, 0x0000FF).drawOffsetRect(10, 60, 40, 20, 0x00FF00, 1, 2, 0xFFFFFF);
    const host::Bitmap shown = screen();
    EXPECT_EQ(shown.at(0, 0), red);
    EXPECT_EQ(shown.at(99, 49), blue);
    EXPECT_EQ(shown.at(9, 70), white);
    EXPECT_EQ(shown.at(30, 70), green);
}

TEST_F(ClassicNodes, AHitAreaShowsNothingAndStaysCentred) {
    auto& area = owner.create<lkShapeNode>().attach().center();
    area.setPosition(100, 100);
    // With an alpha of 0 nothing is painted, but the area still takes the pointer. Centred on
    // (100, 100), the 40 by 40 rectangle starts at 80, so (81, 81) is just inside.
    area.drawRect(40, 40, 0xFFFFFF, 0);
    EXPECT_TRUE(paintedArea(screen()).empty());
    EXPECT_EQ(&host.stage().targetAt({81, 81}), area.content().get());
    area.disableInput();
    EXPECT_NE(&host.stage().targetAt({81, 81}), area.content().get());
}

TEST_F(ClassicNodes, ASpriteTakesContentOnceAndTintsIt) {
    // The rectangle and the circle add up as one content. A later setup is refused with a log
    // line, and the node keeps what it has.
    auto& sprite = owner.create<lkSpriteNode>().asRect(20).asCircle(20, 0xFF0000).attach();
    sprite.setup("Anything").setColor(0x00FF00);
    EXPECT_THAT(lines, Contains("[lkSpriteNode] content is already defined"));
    // This point lies only in the rectangle and the next only in the circle, so the tint must have
    // reached both, including the part drawn in red.
    EXPECT_EQ(screen().at(1, 1), green);
    EXPECT_EQ(screen().at(30, 20), green);
}

TEST_F(ClassicNodes, ACachedPictureIsLoadedOnceAndCropped) {
    const auto file =
        folder.write("wide.png", host::encodePng(picture({"RRRRGGGG", "RRRRGGGG", "RRRRGGGG", "RRRRGGGG"})));
    auto& first = owner.create<lkSpriteNode>().cache().setup({.url = "wide.png"}).attach();
    frames();
    EXPECT_EQ(Trace::take(), "loaded");
    EXPECT_EQ(spelled(screen(), 9, 1), "RRRRGGGG.");

    // With the file gone, the second sprite can get its picture only from the cache.
    std::filesystem::remove(file);
    auto& second = owner.create<lkSpriteNode>().cache().setup({.url = "wide.png"}).attach();
    // The first sprite's release must not take the cached picture away from the second.
    first.release();
    // Even a cached picture is not reported during setup but in a later frame, so callers see the
    // same order either way.
    EXPECT_EQ(Trace::take(), "");
    frames();
    EXPECT_EQ(Trace::take(), "loaded");
    // Filling a 40 by 40 square with an 8 by 4 picture scales it tenfold to 80 by 40. The left
    // half is kept, which is why x 30 is still red.
    second.cropDraw(40, 40);
    EXPECT_EQ(paintedArea(screen()), (Rect{0, 0, 40, 40}));
    EXPECT_EQ(screen().at(30, 30), red);
}

TEST_F(ClassicNodes, ABadPictureIsNamedAndTriedAgain) {
    folder.write("late.png", "not a picture");
    // One pixel over the limit in width alone is enough to be refused.
    folder.write("huge.png", host::encodePng(host::Bitmap(host::maxPictureSide + 1, 1)));
    for (const char* name : {"missing.png", "huge.png", "late.png"}) {
        // The crop is requested before the load has failed, and has to do no harm when no picture
        // arrives.
        owner.create<lkSpriteNode>().cache().setup({.url = name}).attach().cropDraw(9, 9);
        frames();
        EXPECT_EQ(Trace::take(), "failed");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(std::string("ioError: ") + name)));
    }
    // The failed attempt was cached under the same name. A failure must not stick, or the repaired
    // file would never be shown.
    folder.write("late.png", host::encodePng(picture({"R"})));
    // This sprite is released before its load finishes and must stay silent, so the trace below
    // holds one loaded, not two.
    owner.create<lkSpriteNode>().setup({.url = "late.png"}).release();
    owner.create<lkSpriteNode>().cache().setup({.url = "late.png"});
    frames();
    EXPECT_EQ(Trace::take(), "loaded");
}

TEST_F(ClassicNodes, ARemotePictureIsHeldToTighterLimits) {
    httplib::Server server;
    server.Get("/.*", [](const httplib::Request& request, httplib::Response& response) {
        // The path picks the answer: a picture one pixel too wide, a body that is no picture, or a
        // valid picture 3 pixels wide.
        const int side = request.path == "/huge" ? host::maxRemotePictureSide + 1 : 3;
        response.body = request.path == "/junk" ? "<html>" : host::encodePng(host::Bitmap(side, 1));
    });
    const Listening listening(server);
    for (const auto& [path, outcome] : {std::pair{"/face", "loaded"}, {"/huge", "failed"}, {"/junk", "failed"}}) {
        owner.create<lkSpriteNode>().setup({.url = "http://" + listening.place + path}).attach();
        frames();
        EXPECT_EQ(Trace::take(), outcome) << path;
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("/huge"), HasSubstr("/junk")));
}

TEST_F(ClassicNodes, ATextGrowsFromItsAnchor) {
    // The share is the part of the text's width that lies to the left of the anchor.
    for (const auto& [align, share] : {std::pair{"left", 0.0}, {"center", 0.5}, {"right", 1.0}}) {
        auto& text = owner.create<lkTextNode>().setup("some words", {.extras = {{"align", align}}});
        text.setX(100);
        text.appendText(", and many more");
        text.setY(7);
        // The anchor must not move when text is added after setX, nor when only y changes. For
        // center, the field's x plus half its width stays at 102 however long the text gets.
        EXPECT_NEAR(text.field().x() + text.width() * share, 100 + 4 * share, 1e-9) << align;
        // By default a text does not take the pointer, so clicks pass through to what lies below.
        EXPECT_FALSE(text.field().pointerEnabled());
    }
}

TEST_F(ClassicNodes, AFormatSetsTheFieldAndNamesUnknownKeys) {
    auto& text = owner.create<lkTextNode>().setup("one two three four five six seven eight",
                                                  {.width = 200, .extras = {{"alpha", 0.5}, {"sparkle", true}}});
    EXPECT_EQ(text.width(), 100);
    EXPECT_GT(text.field().lineCount(), 1);
    EXPECT_EQ(text.alpha(), 0.5);
    EXPECT_THAT(lines, Contains("[lkTextNode] lkTextNode does not have a sparkle setting"));
    // Font sizes are rounded to whole numbers, so 12.6 is read back as 13.
    text.setFontSize(12.6);
    EXPECT_EQ(text.fontSize(), 13);
}

TEST_F(ClassicNodes, ColourSpansOutlastChangesOfTheText) {
    auto& text = owner.create<lkTextNode>().setup("HHH", {.size = 40, .color = 0xFFFFFF}).attach();
    text.colorSubstring(0xFF0000, 1, 2);
    text.setText("EEE");
    text.setColor(0x00FF00);
    // The span stays red through the new text and the new base colour, while no letter keeps the
    // old white.
    EXPECT_TRUE(shows(red) && shows(green) && !shows(white));
    // After a move the whole text shows in the base colour. The span is not forgotten, though, and
    // refresh() paints it again.
    text.setX(10);
    EXPECT_FALSE(shows(red));
    text.refresh();
    EXPECT_TRUE(shows(red));
}

TEST_F(ClassicNodes, TemplatesMakeTheContent) {
    EXPECT_EQ(owner.create<lkShapeNode>().fromTemplateAs("box").content()->bounds(), (Rect{5, 6, 90, 40}));
    EXPECT_EQ(owner.create<lkSpriteNode>().fromTemplateAs("box").content()->bounds(), (Rect{5, 6, 90, 40}));
    EXPECT_EQ(owner.create<lkTextNode>().fromTemplateAs("label").attach().width(), 90);
    EXPECT_THAT(host.stage().texts(), ElementsAre("Hello"));
    EXPECT_TRUE(shows(red));
}

TEST_F(ClassicNodes, TheNativeFieldFollowsItsPlaceholderAndReportsInput) {
    auto& input =
        owner.create<lkNativeTextNode>().setup("").enableInput().onlyLetters().maxChars(3).change().focusOut();
    // The size is set before the node is attached and the position after; the native field has to
    // pick up both from its placeholder.
    input.setSize(80, 30);
    input.attach().setPosition(20, 50);
    EXPECT_EQ(host.stage().targetAt({30, 60}).bounds(), (Rect{20, 50, 80, 30}));

    click({30, 60});
    host.stage().inputText("aB1CDE");
    // Only capital letters pass, so a and 1 are dropped. B, C and D then fill the three places,
    // and E no longer fits.
    EXPECT_EQ(input.text(), "BCD");
    click({5, 5});
    // Several letters make one change note, and leaving the field is told before the press
    // elsewhere.
    EXPECT_EQ(Trace::take(), "changed lostFocus elsewhere");

    input.detach();
    EXPECT_TRUE(host.stage().texts().empty());
    // Released while attached, the node must take its native field off the stage and stop
    // listening for presses, so the click below notes nothing.
    input.attach().release();
    click({5, 5});
    EXPECT_TRUE(host.stage().texts().empty());
    EXPECT_EQ(Trace::take(), "");
}

TEST_F(ClassicNodes, AFrozenNativeFieldIsAPictureInTheSamePlace) {
    auto& input = owner.create<lkNativeTextNode>().setup("H", {.size = 40, .color = 0xFF0000}).attach().enableInput();
    input.setSize(128, 64);
    input.freeze();
    const Rect frozen = paintedArea(screen());
    // Frozen, the red text is still painted, but the stage holds no text field any more.
    EXPECT_TRUE(shows(red) && host.stage().texts().empty());
    input.focusOut();
    // A click inside the frozen picture counts as inside the field, so nothing is noted. A click
    // beyond its edge is still reported as elsewhere.
    click({60, 30});
    EXPECT_EQ(Trace::take(), "");
    click({300, 300});
    EXPECT_EQ(Trace::take(), "elsewhere");

    input.unfreeze();
    EXPECT_NE(host.stage().focus(), nullptr);
    // Unfreezing gave the field the focus. It is dropped again before the live field is compared
    // with the frozen picture, whose painted area it must match exactly.
    host.stage().setFocus(nullptr);
    EXPECT_EQ(paintedArea(screen()), frozen);
    EXPECT_EQ(input.size(), (Size{128, 64}));
}

} // namespace
} // namespace lumenkit
