/*
 * Builds small trees on a stage of 200 by 200, draws them with pictureOf and compares single
 * pixels. Pixels read as alpha, red, green, blue, with the colour already multiplied by the alpha,
 * so half-opaque red is 0x80800000. Each picture is drawn afresh, and so shows the changes made
 * since the one before. The overlay differs: it keeps its bitmap between updates and tells whether
 * it had to redraw.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "host/display/BitmapView.h"
#include "host/display/Overlay.h"
#include "host/display/Shapes.h"
#include "host/runtime/Stage.h"

namespace host {
namespace {

using namespace test;

class Drawing : public testing::Test {
protected:
    Stage stage{{200, 200}};
};

TEST_F(Drawing, TransformsAndOpacityComposeDownTheTree) {
    const auto group = add<Container>(stage);
    const auto box = addBox(*group, {10, 0, 20, 10}, {0xFF0000});
    group->setX(100);
    group->setScaleX(2);
    group->setRotation(std::numbers::pi / 2);
    group->setAlpha(0.5);

    // The box spans x 10 to 30 and y 0 to 10 in the group. Doubling x gives 20 to 60, the quarter
    // turn maps (x, y) to (-y, x), and the shift adds 100, so it ends at x 90 to 100, y 20 to 60.
    const Rect bounds = box->boundsIn(nullptr);
    EXPECT_NEAR(bounds.x, 90, 1e-9);
    EXPECT_NEAR(bounds.y, 20, 1e-9);
    EXPECT_NEAR(bounds.height, 40, 1e-9);
    EXPECT_NEAR(box->globalToLocal({95, 40}).x, 10, 1e-9);
    EXPECT_EQ(pictureOf(stage).at(95, 40), 0x80800000);
    EXPECT_EQ(pictureOf(stage).at(105, 40), 0);
}

TEST_F(Drawing, OrderFollowsTheChildListAndLoopsAreRefused) {
    const auto red = addBox(stage, {0, 0, 9, 9}, {0xFF0000});
    const auto blue = addBox(stage, {0, 0, 9, 9}, {0x0000FF});
    EXPECT_EQ(pictureOf(stage).at(4, 4), 0xFF0000FF);
    red->moveToFront();
    EXPECT_EQ(pictureOf(stage).at(4, 4), 0xFFFF0000);
    red->moveToBack();
    EXPECT_EQ(pictureOf(stage).at(4, 4), 0xFF0000FF);

    // Adding blue to red takes it off the stage. The reverse would make red its own ancestor, so
    // the call changes nothing and red stays the stage's one child.
    red->addChild(blue);
    blue->addChild(red);
    EXPECT_EQ(stage.children().size(), 1);
    EXPECT_EQ(red->parent(), &stage);
}

TEST_F(Drawing, AnObjectScaledToNothingDoesNotSpoilTheRest) {
    // A scale of zero has no inverse, and drawing must go on to the next sibling all the same.
    addBox(stage, {0, 0, 9, 9}, {0xFF0000})->setScaleX(0);
    addBox(stage, {20, 0, 9, 9}, {0x00FF00});
    EXPECT_EQ(pictureOf(stage).at(24, 4), 0xFF00FF00);
}

TEST_F(Drawing, HairlinesStayThinAndOutlinesScale) {
    const auto sprite = add<Sprite>(stage);
    for (const double thickness : {0.0, 2.0}) {
        sprite->graphics().setLineStyle(LineStyle{thickness, {0xFFFFFF}});
        // The hairline lies at y 1.05 and the thick line at 9.05. Scaled by 10, the hairline still
        // fills just row 10, while the other grows to 20 units, from 80.5 to 100.5, and covers row
        // 99.
        sprite->graphics().moveTo({0, 1.05 + thickness * 4});
        sprite->graphics().lineTo({20, 1.05 + thickness * 4});
    }
    sprite->setScaleY(10);
    const Bitmap picture = pictureOf(stage);
    EXPECT_EQ(picture.at(10, 10), 0xFFFFFFFF);
    EXPECT_EQ(picture.at(10, 11), 0);
    EXPECT_EQ(picture.at(10, 99), 0xFFFFFFFF);
}

TEST_F(Drawing, AMaskClipsPixelsAndHitsAndIsNotDrawn) {
    const auto list = addBox(stage, {0, 0, 100, 100}, {0x00FF00});
    const auto mask = addBox(stage, {50, 50, 100, 100}, {0xFF0000});
    // The box shows where the two overlap, from 50 to 100. The point (120, 120) is in the mask
    // alone, which is neither drawn nor hit until setMask(nullptr) makes it an ordinary child
    // again.
    list->setMask(mask);

    const Bitmap picture = pictureOf(stage);
    EXPECT_EQ(picture.at(60, 60), 0xFF00FF00);
    EXPECT_EQ(picture.at(40, 60), 0);
    EXPECT_EQ(picture.at(120, 120), 0);
    EXPECT_EQ(&stage.targetAt({60, 60}), list.get());
    EXPECT_EQ(&stage.targetAt({40, 60}), &stage);
    EXPECT_EQ(&stage.targetAt({120, 120}), &stage);

    list->setMask(nullptr);
    EXPECT_EQ(pictureOf(stage).at(120, 120), 0xFFFF0000);
}

TEST_F(Drawing, Effects) {
    addBox(stage, {0, 0, 10, 10}, {0xFFFFFF, 0.5})->setTint(Tint{0x0000FF});
    addBox(stage, {50, 50, 20, 20}, {0xFFFFFF})->setDropShadow(DropShadow{.distance = 10, .color = 0xFF0000});
    addBox(stage, {100, 0, 10, 10}, {0x808080})->setBlendMode(BlendMode::multiply);

    const Bitmap picture = pictureOf(stage);
    EXPECT_EQ(picture.at(5, 5), 0x80000080);
    EXPECT_EQ(picture.at(65, 65), 0xFFFFFFFF);
    EXPECT_EQ(picture.at(73, 73), 0xFFFF0000);
    EXPECT_EQ(picture.at(48, 48), 0);
    // Multiplying needs a backdrop: 0xC8 * 0x80 / 0xFF gives 0x64, and 0x64 gives 0x32.
    EXPECT_EQ(pictureOf(stage, 0xFFC86400).at(105, 5), 0xFF643200);
}

TEST_F(Drawing, BitmapsAreSmoothedOnRequest) {
    auto pixels = std::make_shared<Bitmap>(2, 1, 0xFF000000);
    pixels->at(1, 0) = 0xFFFFFFFF;
    const auto view = add<BitmapView>(stage, pixels);
    view->setWidth(100);
    EXPECT_EQ(pictureOf(stage).at(49, 0), 0xFF000000);
    view->setSmoothing(true);
    // Each source pixel covers 50 columns, with centres at 25 and 75. Column 49 is nearly midway,
    // so smoothing gives about half grey, while column 99 lies past the last centre and stays
    // white.
    EXPECT_NEAR(pictureOf(stage).at(49, 0) & 0xFF, 0x80, 8);
    EXPECT_EQ(pictureOf(stage).at(99, 0), 0xFFFFFFFF);
}

TEST_F(Drawing, TheOverlayIsRedrawnOnlyForVisibleChanges) {
    const auto areas = add<Container>(stage);
    const auto area = addBox(*areas, {0, 0, 50, 50});
    areas->setMask(addBox(*areas, {0, 0, 80, 80}, {0, 0.4}));
    Overlay overlay;
    overlay.update(stage);
    EXPECT_TRUE(overlay.bitmap().empty());

    const auto toast = addBox(stage, {20, 180, 30, 50}, {0xFF0000});
    EXPECT_TRUE(overlay.update(stage, 2));
    // The area has a margin of one around the toast and is cut at the stage's edge: from 179 to
    // 200 leaves a height of 21.
    EXPECT_EQ(overlay.area(), (Rect{19, 179, 32, 21}));
    EXPECT_EQ(overlay.bitmap().at(2, 2), 0xFFFF0000);

    // None of these changes can be seen: the boxes are transparent, the mask is not drawn, and the
    // containers and the sprite are empty.
    area->setX(7);
    areas->setY(3);
    addBox(*areas, {0, 0, 9, 9});
    const auto layer = add<Container>(stage);
    add<Container>(*layer)->setX(4);
    layer->setY(5);
    const auto sprite = add<Sprite>(*layer);
    EXPECT_FALSE(overlay.update(stage, 2));

    sprite->graphics().beginFill({0x00FF00});
    sprite->graphics().drawRect({0, 0, 5, 5});
    EXPECT_TRUE(overlay.update(stage, 2));
    layer->setVisible(false);
    EXPECT_TRUE(overlay.update(stage, 2));
    EXPECT_EQ(overlay.area(), (Rect{19, 179, 32, 21}));

    toast->setVisible(false);
    // Hiding the last visible object still counts as a change, since the old picture has to go.
    EXPECT_TRUE(overlay.update(stage, 2));
    EXPECT_TRUE(overlay.bitmap().empty());
}

} // namespace
} // namespace host
