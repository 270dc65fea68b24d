/*
 * Checks the display by building small trees of objects, rendering them and reading pixels back,
 * with expected values worked out by hand. Beyond the picture, several tests look into the
 * rendered frame: how many draw calls it took, and how each batch blends and tints. One test draws
 * 300 random pictures and compares them with a plain painting in memory. Pages are also tested on
 * their own for opacity and for the rows that an update leaves to be copied.
 */
#include <numbers>

#include "host/gpu/GpuTest.h"
#include "host/gpu/Page.h"
#include "host/gpu/Shape.h"
#include "host/runtime/Random.h"

namespace host::gpu {
namespace {

using GpuDisplay = GpuTest;

TEST_F(GpuDisplay, TransformsAndOpacityPassDownTheTree) {
    const auto group = place(std::make_shared<Container>(), {50, 50});
    group->setPivotX(10);
    group->setScaleX(2);
    group->setRotation(std::numbers::pi / 2);
    group->setAlpha(0.5);
    // The pivot shifts x from 0..20 to -10..10, the scale makes it -20..20, and the quarter turn
    // lays it along y, 30 to 70. The height of 10 points to the left, 40 to 50. The two opacities
    // multiply to 0.25, red 0x40.
    addQuad({0, 0, 20, 10}, 0xFF0000, group.get())->setAlpha(0.5);

    EXPECT_EQ(paintedArea(screen()), (Rect{40, 30, 10, 40}));
    EXPECT_THAT(screen().at(45, 50), IsAboutColor(0x400000));
}

TEST_F(GpuDisplay, BlendModesAreInheritedAndUsePremultipliedColours) {
    display.setClearColor(0x804020);
    const auto group = place(std::make_shared<Container>());
    // The quad sets no blend of its own and so takes the group's. Premultiplied by 0.5 its colour
    // is 0x404080. For red over 0x80, normal gives 0x40 + 0x80 / 2 = 0x80, add gives 0xC0, and
    // screen 0x40 + 0x80 * 0.75 = 0xA0. Multiply gives 0x80 * 0.25 + 0x80 * 0.5 = 0x60.
    addQuad({0, 0, 10, 10}, 0x8080FF, group.get())->setAlpha(0.5);

    const std::pair<Blend, std::uint32_t> cases[] = {{Blend::normal, 0x806090},
                                                     {Blend::none, 0x404080},
                                                     {Blend::add, 0xC080A0},
                                                     {Blend::multiply, 0x603020},
                                                     {Blend::screen, 0xA07090}};
    for (const auto& [blend, color] : cases) {
        group->setBlend(blend);
        EXPECT_THAT(screen().at(5, 5), IsAboutColor(color));
    }
}

TEST_F(GpuDisplay, CornerColoursAndOpacitiesBlendAcrossAQuad) {
    const auto quad = addQuad({0, 0, 100, 100}, 0);
    // The order is top left, top right, bottom left, bottom right. The last corner is white but
    // fully transparent, so the black stage shows there.
    quad->setCornerColors({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    quad->setCornerAlphas({1, 1, 1, 0});
    const Bitmap pixels = screen();
    EXPECT_GT(pixels.at(0, 0) >> 16 & 0xFF, 0xF0U);
    EXPECT_THAT(pixels.at(99, 0), IsAboutColor(0x00FF00));
    EXPECT_THAT(pixels.at(0, 99), IsAboutColor(0x0000FF));
    EXPECT_THAT(pixels.at(99, 99), IsAboutColor(0x000000));
}

TEST_F(GpuDisplay, NestedClipsIntersectAndEndWithTheirContainer) {
    const auto outer = place(std::make_shared<Container>(), {1, 0});
    outer->setScaleX(2);
    // On the stage this clip covers x 1 to 5 and y 0 to 2. The inner one begins at x = 1 + 2 * 1 =
    // 3 and y = 1, so 2 by 1 pixels remain of both.
    outer->setClipRect(Rect{0, 0, 2, 2});
    const auto inner = place(std::make_shared<Container>(), {}, outer.get());
    inner->setClipRect(Rect{1, 1, 50, 50});
    addQuad({-10, -10, 50, 50}, 0xFF0000, inner.get());
    // Lies outside both clips and is drawn after them, so it would vanish if a clip outlasted its
    // container.
    addQuad({5, 2, 1, 1}, 0x00FF00);

    EXPECT_EQ(corner(7, 3), "......./...RR../.....G.");
    EXPECT_EQ(outer->bounds(), (Rect{3, 1, 2, 1}));
}

TEST_F(GpuDisplay, ShapesAreRoundWithSmoothEdges) {
    // Scaled by 4, the radius is 40. At half opacity a covered pixel has the value 128, so where
    // triangles overlapped, the pixel would be brighter than that.
    const auto circle = place(Shape::circle(10, 0xFF0000), {50, 50});
    circle->setScaleX(4);
    circle->setScaleY(4);
    circle->setAlpha(0.5);
    double coverage = 0;
    int edgePixels = 0;
    const Bitmap pixels = screen();
    for (const std::uint32_t pixel : pixels.pixels()) {
        const std::uint32_t value = pixel >> 16 & 0xFF;
        ASSERT_LE(value, 128U) << "drawn twice";
        // Partly covered pixels count as fractions, so the sum approximates the area, about 5027.
        // The edge should be about one pixel wide, so its pixels number roughly the circumference,
        // 251.
        coverage += value / 128.0;
        edgePixels += value > 0 && value < 128;
    }
    EXPECT_NEAR(coverage, std::numbers::pi * 40 * 40, 30);
    EXPECT_NEAR(edgePixels, 2 * std::numbers::pi * 40, 50);

    circle->removeFromParent();
    place(std::make_shared<Shape>(Rect{0, 0, 40, 20}, 8, 0), {10, 10})->setColor(0x00FF00);
    EXPECT_EQ(paintedArea(screen()), (Rect{10, 10, 40, 20}));
    // The corner pixel is cut away by the radius of 8, while (30, 10) lies on the straight part of
    // the top edge.
    EXPECT_EQ(screen().at(10, 10), black);
    EXPECT_EQ(screen().at(30, 10), green);
}

TEST_F(GpuDisplay, WhatSharesStateIsOneDrawCallAndWhatIsUnseenIsNone) {
    const auto icon = Texture::fromBitmap(picture({"RR", "RR"}));
    // Icons and quads alternate, and each icon has a different opacity. Neither may start a new
    // draw call for every object.
    for (double x = 0; x < 100; x += 10) {
        addImage(icon, {x, 0})->setAlpha(1 - x / 200);
        addQuad({x + 1, 1, 2, 2}, 0x00FF00);
    }
    const auto other = Texture::fromBitmap(picture({"B"}));
    // The stage is 100 wide, so this picture begins just past its right edge.
    addImage(other, {100, 0});
    addImage(other)->setVisible(false);
    addImage(other)->setAlpha(0);
    addImage(Texture::blank(2, 2));
    EXPECT_EQ(corner(3, 3), "RR./RGG/.GG");
    EXPECT_EQ(display.drawCalls(), 2);

    // This icon lies on the corner of the first quad at (2, 2). It has to be painted after that
    // quad, and so cannot join the icons drawn before it.
    addImage(icon, {2, 2});
    EXPECT_EQ(corner(3, 3), "RR./RGG/.GR");
    EXPECT_EQ(display.drawCalls(), 3);
}

TEST_F(GpuDisplay, BatchingNeverChangesThePicture) {
    const std::array colors{red, green, blue};
    std::vector<TexturePtr> textures;
    for (const std::uint32_t color : colors) textures.push_back(Texture::fromBitmap(Bitmap(9, 9, color)));
    // The fixed seed repeats the same scene in each run. Positions go up to 90, so a picture of 9
    // pixels stays inside the stage.
    Random random(7);
    Bitmap expected(100, 100, black);
    for (int i = 0; i < 300; ++i) {
        const int kind = random.below(3), left = random.below(91), top = random.below(91);
        addImage(textures[kind], {1.0 * left, 1.0 * top});
        // Paints the same squares in the order they were added, later over earlier, which is the
        // result that batching has to match.
        for (int y = top; y < top + 9; ++y) std::fill_n(&expected.at(left, y), 9, colors[kind]);
    }
    EXPECT_EQ(corner(100, 100), spelled(expected, 100, 100));
    // With three textures in random order, about two in three pictures differ from the one before,
    // near 200 changes. Fewer than 100 calls means that pictures are moved into earlier batches
    // where nothing overlaps.
    EXPECT_LT(display.drawCalls(), 100);
}

TEST_F(GpuDisplay, ATintedPictureJoinsOnlyABatchSmallEnoughToBeTintedWhole) {
    display.setStageSize({400, 400});
    const auto tile = Texture::fromBitmap(picture({"R"}));
    const auto addTiles = [&](int rows) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 10; ++column) {
                const auto image = addImage(tile, {column * 30.0, row * 30.0});
                image->setWidth(30);
                image->setHeight(30);
            }
        }
    };
    const auto tintedBatches = [&] {
        display.render();
        std::vector<bool> tinted;
        for (const Batch& batch : display.frame().batches) tinted.push_back(batch.tinted);
        return tinted;
    };

    // A hundred tiles cover x 0 to 300, so the translucent one at 350 touches none of them and
    // could join their batch. The batch stays untinted and the picture gets its own.
    addTiles(10);
    addImage(tile, {350, 0})->setAlpha(0.5);
    EXPECT_EQ(tintedBatches(), (std::vector{false, true}));
    EXPECT_EQ(corner(1, 1), "R");

    display.root().removeChildren();
    // With ten tiles the translucent picture does join, and the whole batch becomes tinted.
    addTiles(1);
    addImage(tile, {350, 0})->setAlpha(0.5);
    EXPECT_EQ(tintedBatches(), (std::vector{true}));
}

TEST_F(GpuDisplay, MoreQuadsThanIndicesReachAreAllDrawn) {
    // These quads all share one pixel and use up the limit of a batch. The green one goes beyond
    // it and has a pixel of its own, so it would be missed if indices ran over.
    for (std::size_t i = 0; i < Batch::mostPatches; ++i) addQuad({0, 0, 1, 1}, 0xFF0000);
    addQuad({1, 0, 1, 1}, 0x00FF00);
    EXPECT_EQ(corner(2, 1), "RG");
}

TEST_F(GpuDisplay, OnlyLargeOpaquePicturesSkipBlending) {
    display.setStageSize({400, 400});
    const auto backdrop = addImage(Texture::fromBitmap(picture({"R"})));
    backdrop->setWidth(400);
    backdrop->setHeight(400);
    // The comma operator renders first and then reads the blend of the new frame's first batch.
    const auto blendUsed = [&] { return display.render(), display.frame().batches.at(0).blend; };

    // 0.999 * 255 is 254.7, which rounds to 255, so it still counts as opaque. 0.9 does not.
    display.root().setAlpha(0.999);
    EXPECT_EQ(blendUsed(), Blend::none);
    display.root().setAlpha(0.9);
    EXPECT_EQ(blendUsed(), Blend::normal);
    display.root().setAlpha(1);
    // The picture itself is now transparent, so whether a page is opaque has to be worked out
    // again after an update.
    backdrop->texture()->update(picture({"."}));
    EXPECT_EQ(blendUsed(), Blend::normal);
}

// Sampling smoothly reads a pixel beyond the part of the page that a texture shows.
TEST(Pages, APartIsOpaqueOnlyWithThePixelsAroundIt) {
    // The holes are at (4, 0) and (0, 3). Right and bottom are exclusive, so the part 1,1 to 3,2
    // reads columns 0 to 3 and rows 0 to 2 and misses both. One column more reaches the first
    // hole, one row more the second.
    const Page page(picture({"RRRR.", "RRRRR", "RRRRR", ".RRRR"}), {});
    struct Part {
        int left, top, right, bottom;
        bool opaque;
    };
    for (const Part part : {Part{1, 1, 3, 2, true}, Part{1, 1, 4, 2, false}, Part{1, 1, 3, 3, false},
                            Part{2, 2, 3, 3, true}, Part{0, 0, 5, 4, false}}) {
        EXPECT_EQ(page.isOpaque(part.left, part.top, part.right, part.bottom), part.opaque)
            << part.left << "," << part.top << " to " << part.right << "," << part.bottom;
    }
}

TEST_F(GpuDisplay, AnUpdatedPictureCopiesOnlyTheRowsThatChangedAndShowsWhole) {
    const auto image = addImage(Texture::fromBitmap(picture({"RG", "GB", "BR", "WW"})));
    // Stays valid through the updates below because they change the pixels of this page and do not
    // put another in its place.
    const Page& page = *image->texture()->page();
    const auto rowsOf = [&] { return std::pair(page.staleRows().first, page.staleRows().count); };
    EXPECT_EQ(corner(2, 4), "RG/GB/BR/WW");

    // The first update has no earlier pixels to compare with.
    image->texture()->update(picture({"RG", "GB", "BR", "WW"}));
    EXPECT_EQ(rowsOf(), std::pair(0, 4));
    EXPECT_EQ(corner(2, 4), "RG/GB/BR/WW");

    image->texture()->update(picture({"RG", "RR", "GG", "WW"}));
    // Rows 1 and 2 differ from the pixels before. Drawing the frame through corner() had cleared
    // the earlier stale rows.
    EXPECT_EQ(rowsOf(), std::pair(1, 2));
    EXPECT_EQ(corner(2, 4), "RG/RR/GG/WW");

    // Updates between two frames add up.
    image->texture()->update(picture({"BB", "RR", "GG", "WW"}));
    image->texture()->update(picture({"BB", "RR", "GG", "WR"}));
    // Row 0 changed first and row 3 after it. One range is kept, so it also spans the two
    // unchanged rows between.
    EXPECT_EQ(rowsOf(), std::pair(0, 4));
    EXPECT_EQ(corner(2, 4), "BB/RR/GG/WR");

    image->texture()->update(picture({"BB", "RR", "GG", "WR"}));
    EXPECT_FALSE(page.stale());
    EXPECT_EQ(corner(2, 4), "BB/RR/GG/WR");

    // An exchange gives back the pixels that the page had.
    Bitmap next = picture({"GG", "RR", "GG", "WR"});
    image->texture()->exchange(next);
    EXPECT_EQ(rowsOf(), std::pair(0, 1));
    EXPECT_TRUE(std::ranges::equal(next.pixels(), picture({"BB", "RR", "GG", "WR"}).pixels()));
    EXPECT_EQ(corner(2, 4), "GG/RR/GG/WR");
}

TEST_F(GpuDisplay, SortingReordersAndFlatteningFreezesTheChildren) {
    const auto group = place(std::make_shared<Container>());
    const auto small = addQuad({0, 0, 1, 1}, 0xFF0000, group.get());
    addQuad({0, 0, 2, 1}, 0x00FF00, group.get());
    // Puts the wider green quad first, and thus below the red one, which it would cover completely
    // in the order they were added.
    group->sortChildren([](const Object& a, const Object& b) { return a.width() > b.width(); });
    group->flatten();
    // Comes after flattening and so does not show, while moving the group as a whole still does.
    small->setColor(0x0000FF);
    group->setX(1);
    EXPECT_EQ(corner(4, 1), ".RG.");
}

TEST_F(GpuDisplay, TheStageIsLetterboxedAndDrawnAtTheWindowsResolution) {
    display.setClearColor(0x0000FF);
    display.setWindowSize(400, 200);
    // The stage is drawn at scale 2 from x = 100. The quad's right edge at 10 lands on window
    // pixel 120 and its top at 10.5 on row 21, which a picture drawn at stage size and enlarged
    // could not hit. Its part left of the stage must not reach into the black bars.
    addQuad({-50, 10.5, 60, 200}, 0xFF0000);

    const Bitmap window = screen();
    EXPECT_EQ(paintedArea(window), (Rect{100, 0, 200, 200}));
    EXPECT_EQ(window.at(119, 20), blue);
    EXPECT_EQ(window.at(119, 21), red);
    EXPECT_EQ(window.at(120, 21), blue);
    EXPECT_EQ(display.windowToStage({120, 21}), (Point{10, 10.5}));
}

TEST_F(GpuDisplay, TheOverlayLiesOverTheTreeAndIsFreeWhenEmpty) {
    addQuad({0, 0, 4, 1}, 0xFF0000);
    display.setOverlay(picture({"G."}), {1, 0, 2, 1});
    EXPECT_EQ(corner(4, 1), "RGRR");
    // Replaces the first overlay instead of adding to it. Its transparent left pixel lets the red
    // at x = 2 through.
    display.setOverlay(picture({".B"}), {2, 0, 2, 1});
    EXPECT_EQ(corner(4, 1), "RRRB");
    display.setOverlay({}, {});
    EXPECT_EQ(corner(4, 1), "RRRR");
    // The one call is for the quad: an empty overlay costs none.
    EXPECT_EQ(display.drawCalls(), 1);
}

TEST_F(GpuDisplay, StatisticsAreDrawnButAreNoTextOfTheGame) {
    display.showStatistics(true);
    EXPECT_FALSE(paintedArea(screen()).empty());
    EXPECT_TRUE(display.texts().empty());
}

TEST_F(GpuDisplay, ACapturedFrameDrawsAgainAfterItsObjectsAreGone) {
    addImage(Texture::fromBitmap(picture({"RG"})));
    display.render();
    // A copy, because corner() below renders again and replaces the display's own frame. The copy
    // has to keep alive what it draws with.
    const Frame captured = display.frame();
    display.root().removeChildren();
    EXPECT_EQ(corner(2, 1), "..");
    display.backend().draw(captured);
    // Reads back directly, since screen() would render the now empty tree over the captured frame.
    EXPECT_EQ(spelled(display.readBack(), 2, 1), "RG");
}

} // namespace
} // namespace host::gpu
