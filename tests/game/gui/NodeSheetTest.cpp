/*
 * Draws a contact sheet of display nodes and checks its pixels. A table gives each cell a title, a
 * drawing function and perhaps a colour to look for; the fixture starts a drawing game and waits
 * for its textures. The test covers the stage with a plain backing, fills the cells in table
 * order, takes one screenshot, saves it as a PNG and counts painted pixels cell by cell. A cell's
 * place follows from its index alone, so drawing and counting agree on where it lies.
 */
#include <fstream>
#include <functional>

#include "host/display/NativeTextField.h"
#include "host/gpu/Display.h"
#include "host/runtime/Loader.h"
#include "host/runtime/PictureCodec.h"
#include "lumenkit/lkActor.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"
#include "lumenkit/render/lkScene.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"
#include "lumenkit/render/nodes/lkNativeTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/render/nodes/lkSpriteNode.h"
#include "lumenkit/render/nodes/lkTextNode.h"
#include "support/GameFixture.h"
#include "support/Pictures.h"

namespace lumenkit {
namespace {

using Points = std::vector<Point>;

// The backing is filled with this and the count treats it as unpainted, so a node drawn in a
// colour close to it would not be seen.
constexpr std::uint32_t paper = 0x1E2430;
// Three columns fill the stage's width exactly: 3 * (200 + 10) + 10 = 640.
constexpr int columns = 3;
// A row takes 150 + 22 + 10 = 182, so the six rows of the 18 cells end at 1102 of the 1136
// available. A seventh row would not fit.
constexpr double cellWidth = 200, cellHeight = 150, labelHeight = 22, margin = 10;

/// One cell of the sheet: what it is called, what it draws at the cell's corner, and a colour that must show in it.
struct Cell {
    const char* title;
    // The point is the corner of the drawing area, below the title. A drawing must stay within 200
    // by 150 from there, or it would be counted in a neighbour's cell.
    std::function<void(lkActor&, Point)> draw;
    // Left empty where no single colour can be relied on, as with gradients and pictures; such a
    // cell is just checked for not being blank.
    std::optional<std::uint32_t> color;
};

// Hands the node back, so that a chain ending in attach() can be placed in one expression.
template <class Node>
Node& placed(Node& node, Point at) {
    node.setPosition(at);
    return node;
}

const Cell cells[] = {
    {"drawRect",
     [](lkActor& a, Point at) {
         // A width of 120 placed 40 in leaves 40 on the other side, which centres it in the cell.
         placed(a.create<lkShapeNode>().drawRect(120, 80, 0xD03030, 1, 6, 0x4060FF).attach(), at + Point{40, 20});
     },
     0xD03030},
    {"drawRoundedRect",
     [](lkActor& a, Point at) {
         placed(a.create<lkShapeNode>().drawRoundedRect(140, 90, 50, 0x30B040, 1, 3, 0xFFFFFF, 0.6).attach(),
                at + Point{30, 15});
     },
     0x30B040},
    {"drawCircle",
     [](lkActor& a, Point at) {
         placed(a.create<lkShapeNode>().drawCircle(50, 0xF0C020, 1, 4, 0x804000).attach(), at + Point{50, 10});
     },
     0xF0C020},
    {"drawShape",
     [](lkActor& a, Point at) {
         // Ten points, tips and inner corners by turns, make a five-pointed star within 120 by
         // 110.
         placed(a.create<lkShapeNode>()
                    .drawShape(Points{{60, 0},
                                      {75, 40},
                                      {120, 45},
                                      {85, 70},
                                      {95, 110},
                                      {60, 88},
                                      {25, 110},
                                      {35, 70},
                                      {0, 45},
                                      {45, 40}},
                               0xF08020, 1, 2, 0xFFFFFF)
                    .attach(),
                at + Point{40, 5});
     },
     0xF08020},
    {"drawPath, drawLine",
     [](lkActor& a, Point at) {
         // The path and the line go on one node. The colour looked for is that of the path; the
         // white line is left to the eye.
         auto& lines =
             a.create<lkShapeNode>().drawPath(Points{{0, 80}, {40, 10}, {80, 80}, {120, 10}, {160, 80}}, 5, 0x40E0E0);
         placed(lines.drawLine(160, 0, 0xFFFFFF).attach(), at + Point{20, 15});
     },
     0x40E0E0},
    {"gradients",
     [](lkActor& a, Point at) {
         placed(a.create<lkShapeNode>().drawRectWithGradient(160, 45, 0xFF0000, 1, 0x0000FF).attach(),
                at + Point{20, 10});
         // The second bar begins at 65, ten below the end of the first at 10 + 45.
         placed(a.create<lkShapeNode>().drawRoundedRectWithGradient(160, 45, 30, 0xFFFF00, 1, 0x00A000).attach(),
                at + Point{20, 65});
     },
     std::nullopt},
    {"drawCircleSegment",
     [](lkActor& a, Point at) {
         placed(a.create<lkShapeNode>().drawCircleSegment(270, 55, 0xE040E0).attach(), at + Point{100, 60});
     },
     0xE040E0},
    {"drawOffsetRect, drop",
     [](lkActor& a, Point at) {
         auto& card = a.create<lkShapeNode>().drawOffsetRect(20, 10, 120, 80, 0xF0F0F0, 1, 2, 0x000000);
         // Applied before the node is attached, like the drawing calls.
         card.drop(6);
         placed(card.attach(), at + Point{10, 0});
     },
     0xF0F0F0},
    {"lkSpriteNode picture",
     [](lkActor& a, Point at) {
         auto& icon = a.create<lkSpriteNode>().setup(host::Request{.url = "textures/png/icon-sd.png"});
         icon.setScale(0.5);
         placed(icon.attach(), at + Point{36, 0});
     },
     std::nullopt},
    {"lkSpriteNode as...",
     [](lkActor& a, Point at) {
         // The white square covers part of the purple one: 70 * 70 less 40 * 40 leaves 3,300 of
         // the purple, far above the 100 asked for.
         placed(a.create<lkSpriteNode>().asRect(70, 70, 0x9060F0).asOffsetRect(15, 15, 40, 40, 0xFFFFFF).attach(),
                at + Point{20, 15});
         auto& tinted = a.create<lkSpriteNode>().asCircle(35, 0xFF0000);
         // Drawn red and then recoloured, so a tint that did not work would show as a red circle
         // in the picture.
         tinted.setColor(0x40C0FF);
         placed(tinted.attach(), at + Point{110, 15});
     },
     0x9060F0},
    {"lkTextNode",
     [](lkActor& a, Point at) {
         auto& text = a.create<lkTextNode>().setup("Goblins took\nthe gold!", {.size = 24, .color = 0xFFFFFF});
         // With the line break counted as one character, 17 is the g of "gold" and 21 the
         // exclamation mark after it.
         text.colorSubstring(0xFF6060, 17, 21);
         placed(text.attach(), at + Point{20, 10});
     },
     0xFFFFFF},
    {"lkNativeTextNode",
     [](lkActor& a, Point at) {
         auto& field = a.create<lkNativeTextNode>().setup("Type a name", {.size = 20, .color = 0x202020});
         field.attach();
         field.setSize(170, 40);
         field.setPosition(at + Point{15, 30});
     },
     std::nullopt},
    {"lkAnimatedSpriteNode",
     [](lkActor& a, Point at) {
         auto& dragon = a.create<lkAnimatedSpriteNode>().usingTimelineClip("Dragon1GreenBlue", 24);
         dragon.gotoAndPlay("fire", 8);
         // Paused straight away, so that the frames run before the screenshot do not move the clip
         // on.
         dragon.pauseAnimation();
         dragon.setScale(0.4);
         placed(dragon.attach(), at + Point{75, 50});
     },
     std::nullopt},
    {"lkGpuSpriteNode",
     [](lkActor& a, Point at) {
         // Library textures are looked up by name, which is why SetUp waits until the library has
         // nothing queued.
         auto& button = a.create<lkGpuSpriteNode>().usingTextureFromLibrary("btnPurple_playUp");
         button.setScale(0.6);
         placed(button.attach(), at + Point{10, 0});
         auto& wall = a.create<lkGpuSpriteNode>().usingTextureFromLibrary("gameCave_bkg");
         wall.setSize(180, 40);
         placed(wall.tile(2, 0.5).attach(), at + Point{10, 88});
     },
     std::nullopt},
    {"lkGpuQuadNode",
     [](lkActor& a, Point at) {
         // The corners have four different colours that blend between them, so there is no one
         // colour to count.
         placed(a.create<lkGpuQuadNode>().setup(160, 100).vertexColor(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF).attach(),
                at + Point{20, 10});
     },
     std::nullopt},
    {"lkGpuShapeNode",
     [](lkActor& a, Point at) {
         placed(a.create<lkGpuShapeNode>().drawRoundedRect(100, 90, 20, 0x30A0F0).attach(), at + Point{10, 10});
         placed(a.create<lkGpuShapeNode>().drawCircle(40, 0xF0F040).attach(), at + Point{145, 55});
     },
     0x30A0F0},
    {"lkGpuTextNode",
     [](lkActor& a, Point at) {
         placed(a.create<lkGpuTextNode>()
                    .setup(180, 60, "Level 12", {.fontName = "Playtime", .fontSize = 40, .color = 0xFFFFFF})
                    .attach(),
                at + Point{10, 0});
         // No font name is given here, unlike above, so the cell shows both ways of making text.
         placed(a.create<lkGpuTextNode>().setup(180, 50, "device font", {.fontSize = 22, .color = 0xFFFFFF}).attach(),
                at + Point{10, 60});
     },
     0xFFFFFF},
    {"lkGpuAnimatedSpriteNode",
     [](lkActor& a, Point at) {
         auto& flame = a.create<lkGpuAnimatedSpriteNode>();
         flame.addAnimationUsingTexturesFromLibrary("fx_flameburst_red_", "burst");
         // Stopped on a fixed frame, so that the picture is the same on every run.
         flame.gotoAndStop("burst", 10);
         flame.center();
         flame.setScale(0.8);
         placed(flame.attach(), at + Point{100, 60});
     },
     std::nullopt},
};

/// Every kind of display node of both trees, drawn with the game's own art into one picture that a person can look at.
class NodeSheet : public support::GameFixture {
protected:
    void SetUp() override {
        // Both options must be set before the launch. At this stage size one unit of the sheet is
        // one pixel of the screenshot, which paintedIn relies on.
        options.draws = true;
        options.launch.stageSize = {640, 1136};
        launch();
        awaitText("Tap anywhere to skip");
        // Nodes that take their art from the library are made in the test body, so the loading has
        // to be over by now.
        ASSERT_TRUE(game().runUntil([] { return lkGpuTextureLibrary::currentQueue().empty(); }));
    }

    // Index 4 is column 1, row 1: x = 10 + 210 = 220 and y = 10 + 182 = 192.
    static Point corner(std::size_t index) {
        const auto column = static_cast<double>(index % columns), row = static_cast<double>(index / columns);
        return {margin + column * (cellWidth + margin), margin + row * (cellHeight + labelHeight + margin)};
    }

    /// Pixels of the cell's drawing area that are not the paper.
    static int paintedIn(const host::Bitmap& sheet, std::size_t index, std::optional<std::uint32_t> color) {
        // Starts below the title, so that its letters do not count as something drawn.
        const Point at = corner(index) + Point{0, labelHeight};
        int count = 0;
        for (int y = 0; y < cellHeight; ++y) {
            for (int x = 0; x < cellWidth; ++x) {
                const std::uint32_t pixel = sheet.at(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y);
                // With a colour, counts the pixels near it; without one, those that are not near
                // the paper. Both comparisons leave room for smoothing at edges.
                count += color ? support::isAbout(pixel, *color) : !support::isAbout(pixel, paper);
            }
        }
        return count;
    }
};

TEST_F(NodeSheet, EveryKindOfNodeDrawsInItsCell) {
    lkActor& sheet = lk::create<lkActor>();
    lkGpuQuadNode& backing = sheet.create<lkGpuQuadNode>().setup(640, 1136, paper);
    // The layer is made here and then found by name on the next line, so this order matters. The
    // display tree gets its own layer of the same name.
    backing.attach(lk::gpuScene()->addLayer("sheet", 200000));
    sheet.gpuTransform().attach("sheet");
    sheet.transform().attach(lk::scene().addLayer("sheet", 200000));

    for (std::size_t index = 0; index < std::size(cells); ++index) {
        const Point at = corner(index);
        sheet.create<lkTextNode>().setup(cells[index].title, {.size = 14, .color = 0xB0B8C8}).attach().setPosition(at);
        cells[index].draw(sheet, at + Point{0, labelHeight});
    }
    // The nodes need frames to reach the screen before it is captured.
    game().frames(2);
    const host::Bitmap shown = game().host().screenshot();
    // Written before any check, so the picture is there to look at when one fails.
    std::ofstream("node-sheet.png", std::ios::binary) << host::encodePng(shown);

    for (std::size_t index = 0; index < std::size(cells); ++index) {
        SCOPED_TRACE(cells[index].title);
        // A low bar, 400 of the cell's 30,000 pixels: it tells a drawn node from a blank cell and
        // does not judge its shape.
        EXPECT_GT(paintedIn(shown, index, {}), 400);
        if (cells[index].color) {
            EXPECT_GT(paintedIn(shown, index, cells[index].color), 100);
        }
    }
    // The sheet was made outside any screen, so it is released by hand.
    sheet.release();
}

} // namespace
} // namespace lumenkit
