/*
 * Lays out widgets from a table of cases and compares the place and scale of each with worked
 * values. Free length is shared out as pads before the pieces, by padScale, with none after the
 * last. When the pieces do not fit, those of weight 1 shrink first, to half at the least here, and
 * only then are all scaled alike.
 */
#include "lumenkit/utils/lkWidgetLayouts.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

struct Piece {
    double size, weight, padScale;
    double position, scale; // expected
};

struct Stack {
    const char* name;
    double length, minimumPad;
    std::vector<Piece> pieces;
    bool warns = false;
};

struct WidgetLayoutsTest : support::AppFixture {
    lkWidget& widget(const Piece& piece) {
        auto& made = lk::create<lkWidget>();
        made.frame().setSize(piece.size, piece.size);
        made.layoutScaleWeight = piece.weight;
        made.layoutPadScale = piece.padScale;
        made.setTransformScale(3);
        return made;
    }

    lkWidgetLayouts& layouts = lk::create<lkObject>().call<lkWidgetLayouts>();
};

TEST_F(WidgetLayoutsTest, StacksAlongEitherAxis) {
    // In "squeezed" the 600 shrinks to 300, which with the 400 is still more than the 580 left
    // beside two pads of 10, so both are scaled by 580 / 700.
    constexpr double squeeze = 29.0 / 35;
    // In "roomy" 800 is free and shared 1 to 3, so the pads are 200 and 600. In "tight" the pieces
    // leave 10 of 210, so the pads drop from 10 to 5 and a warning is logged.
    const Stack stacks[] = {
        {"roomy", 1000, 10, {{100, 1, 1, 200, 1}, {100, 0, 3, 900, 1}}},
        {"shrunk", 1000, 10, {{200, 0, 0, 0, 1}, {600, 1, 1, 210, 0.8}, {300, 0, 1, 700, 1}}},
        {"squeezed", 600, 10, {{400, 0, 1, 10, squeeze}, {600, 1, 1, 20 + 400 * squeeze, squeeze / 2}}},
        {"touching", 1000, 0, {{100, 0, 0, 0, 1}, {100, 0, 0, 100, 1}}},
        {"tight", 210, 10, {{100, 0, 1, 5, 1}, {100, 0, 1, 110, 1}}, true},
        {"negative room", 200, 80, {{100, 0, 1, 25, 1}, {100, 1, 1, 150, 0.5}}, true},
        {"gaps wider than the area", 10, 80, {{100, 0, 1, 5, 0}, {100, 1, 1, 10, 0}}, true},
    };
    for (const Stack& stack : stacks) {
        SCOPED_TRACE(stack.name);
        lines.clear();
        std::vector<lkWidget*> widgets;
        for (const Piece& piece : stack.pieces) widgets.push_back(&widget(piece));
        const Rect area{7, 30, stack.length, stack.length};
        const Rect used = layouts.fitVertically(area, widgets, stack.minimumPad).value();
        // This second fit meets widgets that the first has already scaled and must reach the same
        // scale, so a fit cannot build on the current one.
        layouts.fitHorizontally(area, widgets, stack.minimumPad);

        for (std::size_t i = 0; i < widgets.size(); ++i) {
            EXPECT_NEAR(widgets[i]->transformX(), 7 + stack.pieces[i].position, 1e-9);
            EXPECT_NEAR(widgets[i]->transformY(), 30 + stack.pieces[i].position, 1e-9);
            EXPECT_NEAR(widgets[i]->transformScale(), stack.pieces[i].scale, 1e-9);
        }
        const Piece& last = stack.pieces.back();
        EXPECT_NEAR(used.height, 30 + last.position + last.size * last.scale, 1e-9);
        EXPECT_EQ(!lines.empty(), stack.warns);
    }
}

TEST_F(WidgetLayoutsTest, OneWidgetIsNotFittedButIsCentredAtItsScale) {
    const Link<lkWidget> only = widget({.size = 100});
    lkFrame& frame = widget({.size = 500}).frame();
    EXPECT_FALSE(layouts.fitVertically(frame, {only}));
    // At its scale of 3 the widget measures 300, so x is (500 - 300) / 2 = 100 and y is (400 -
    // 300) / 2 = 50.
    layouts.centerHorizontally(frame, {only});
    layouts.centerVertically(Rect{9, 9, 1, 400}, {*only});
    EXPECT_EQ(only->transform().position(), (Point{100, 50}));
}

} // namespace
} // namespace lumenkit
