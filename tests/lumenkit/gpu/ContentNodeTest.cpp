/*
 * Draws pictures, quads, shapes and text on the small stage and reads the result back from a
 * screenshot. corner() spells the pixels at the top left, one letter each, with a dot where
 * nothing is painted and a slash between rows; painted() gives the rectangle that holds all paint.
 * The fixture makes an actor with one attached sprite, still without a picture, and loads the
 * texture library, so a test can name textures at once.
 */
#include "lumenkit/gpu/GpuFixture.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace lumenkit {
namespace {

using support::IsAboutColor;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct GpuNodeTest : GpuFixture {
    GpuNodeTest() {
        loadLibrary();
        frames();
    }

    lkActor& actor = addActor();
    lkGpuSpriteNode& sprite = actor.create<lkGpuSpriteNode>().attach();
};

TEST_F(GpuNodeTest, PicturesStackAndGoWithTheirOwner) {
    // A sprite without a picture has nothing to smooth and answers false.
    EXPECT_FALSE(sprite.smooth().isSmooth());
    sprite.usingTextureFromLibrary("main").usingTextureFromLibraryAtlas("main", "strip").flipHorizontal();
    sprite.usingTextureFromLibrary("wall");
    // Each call lays a picture over the earlier ones. The sheet gives RRGGBBWW twice, the flipped
    // strip turns the upper row into GGRRBBWW, and the wall covers the first two columns with RG
    // and BW.
    EXPECT_EQ(corner(9, 2), "RGRRBBWW./BWGGBBWW.");

    EXPECT_TRUE(sprite.isSmooth());
    // tempSmooth(false) falls back to the lasting setting, which is off here and on in the next
    // line.
    EXPECT_FALSE(sprite.smooth(false).tempSmooth().tempSmooth(false).isSmooth());
    EXPECT_TRUE(sprite.smooth().tempSmooth().tempSmooth(false).isSmooth());

    actor.release();
    EXPECT_TRUE(painted().empty());
}

TEST_F(GpuNodeTest, APictureTurnsFlipsScrollsAndTiles) {
    sprite.usingTextureFromLibrary("wall");
    // The argument is not used; passing the chained call makes it run before the screenshot is
    // taken.
    const auto shown = [&](const lkGpuSpriteNode&) { return corner(2, 2); };
    EXPECT_EQ(shown(sprite.rotate90()), "GW/RB");
    // The wall's RG/BW mirrored, not the turned picture mirrored: a flip starts again from the
    // plain picture and drops the rotation.
    EXPECT_EQ(shown(sprite.flipHorizontal()), "GR/WB");
    EXPECT_EQ(shown(sprite.flipVertical()), "BW/RG");
    EXPECT_EQ(shown(sprite.flipVertical(false)), "RG/BW");
    // Half a picture is one pixel here. The whole picture in 1.5 makes no difference, as the
    // texture repeats.
    EXPECT_EQ(shown(sprite.repeatOffset(0.5, 1.5)), "WB/GR");
    sprite.setWidth(6);
    // A width of 6 on a picture 2 wide gives a scale of 3, so three copies fill it without
    // stretching.
    sprite.flipVertical(false).tile(sprite.scaleX(), 1);
    EXPECT_EQ(corner(7, 2), "RGRGRG./BWBWBW.");
}

TEST_F(GpuNodeTest, TilingLeavesTheFirstCornerAndABareNodeOnlyLogs) {
    lkGpuSpriteNode& bare = actor.create<lkGpuSpriteNode>();
    bare.tile(2, 2).rotate90().flipHorizontal().repeatOffset(1, 1);
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line.ends_with("needs an image"); }), 4);

    sprite.usingTextureFromLibrary("wall").rotate90().tile(2, 3);
    // The first corner keeps the (1, 0) that rotate90() gave it; the other three are set from the
    // 2 by 3 tiling.
    EXPECT_EQ(sprite.image().texCoords(), (host::gpu::TexCoords{Point{1, 0}, {2, 0}, {0, 3}, {2, 3}}));
}

TEST_F(GpuNodeTest, ABitmapTakesBilinearOrNoSmoothingAndOtherwiseKeepsItsOwn) {
    using host::gpu::Smoothing;
    // What an image without a texture starts with, which is also what remains when trilinear is
    // asked for.
    const Smoothing own = host::gpu::Image(nullptr).smoothing();
    for (const auto& [given, taken] : {std::pair{Smoothing::bilinear, Smoothing::bilinear},
                                       {Smoothing::none, Smoothing::none},
                                       {Smoothing::trilinear, own}}) {
        sprite.usingBitmap(host::Bitmap(4, 4, support::red), given);
        EXPECT_EQ(sprite.image().smoothing(), taken);
    }
}

TEST_F(GpuNodeTest, ACentredPictureTurnsAboutItsMiddleAndRecentres) {
    sprite.center().usingBitmap(host::Bitmap(20, 10, support::red), host::gpu::Smoothing::none);
    sprite.setPosition(50, 50);
    sprite.setScale(2);
    sprite.setRotation(90);
    // 20 by 10 doubled is 40 by 20, and 20 by 40 after the turn. About (50, 50) that begins at 50
    // - 10 = 40 and 50 - 20 = 30.
    EXPECT_EQ(painted(), (Rect{40, 30, 20, 40}));
    sprite.refreshTextureFromLibrary("wall");
    // The wall replaces the old picture and is centred by its own size: 2 * 2 = 4 pixels, from 48
    // to 52.
    EXPECT_EQ(painted(), (Rect{48, 48, 4, 4}));
}

TEST_F(GpuNodeTest, APictureOfNoWidthKeepsItsHeightAndCanGrowAgain) {
    sprite.usingTextureFromLibrary("wall").setSize(0, 10);
    EXPECT_EQ(sprite.height(), 10);
    // From a width of 0 the new scale cannot be found by dividing by the present width.
    sprite.setWidth(30);
    EXPECT_EQ(painted(), (Rect{0, 0, 30, 10}));
}

TEST_F(GpuNodeTest, AMissingPictureIsNamedAndDrawsNothing) {
    sprite.usingTextureFromLibrary("nope").usingTextureFromLibraryAtlas("main", "nor").center().tile(2, 2);
    // image() must give something usable even after a failed lookup, so that the chain can go on.
    sprite.usingTextureFromLibraryAtlas("none", "run0").image().setColor(0xFF0000);
    sprite.setSize(50, 50);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nope"), HasSubstr("nor in main"), HasSubstr("run0 in none")));
    EXPECT_TRUE(painted().empty());
}

TEST_F(GpuNodeTest, AQuadIsSizedByItsScale) {
    auto& quad = actor.create<lkGpuQuadNode>().setup(20, 50, 0xFF0000, 0.5).vertexAlpha(0.5, 0.5, 0.5, 0.5).attach();
    // The quad is 100 wide before scaling, so 20 becomes 0.2.
    EXPECT_EQ(quad.scaleX(), 0.2);
    EXPECT_EQ(painted(), (Rect{0, 0, 20, 50}));
    // The two alphas multiply: 0.5 * 0.5 = 0.25, and a quarter of 0xFF is about 0x40.
    EXPECT_THAT(host.screenshot().at(5, 5), IsAboutColor(0x400000));
    quad.vertexColor(0, 0, 0x0000FF, 0x0000FF);
    // The last two colours belong to the lower corners, so the bottom row is nearly pure blue.
    EXPECT_THAT(host.screenshot().at(5, 49), IsAboutColor(0x000040));
}

TEST_F(GpuNodeTest, ANewShapeTakesTheOldOnesPlace) {
    auto& shape = actor.create<lkGpuShapeNode>().drawRoundedRect(30).attach();
    shape.setPosition(20, 20);
    EXPECT_EQ(painted(), (Rect{20, 20, 30, 30}));

    actor.create<lkGpuQuadNode>().setup(1, 1, 0x0000FF).attach().setPosition(20, 20);
    shape.drawCircle(10).setColor(0x00FF00);
    // A circle is drawn about the node's position, so radius 10 at (20, 20) begins at 10; the
    // rectangle began at the position itself.
    EXPECT_EQ(painted(), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(host.screenshot().at(19, 19), support::green);
    // The quad was attached after the shape and still covers it: the redrawn shape keeps its
    // depth.
    EXPECT_EQ(host.screenshot().at(20, 20), support::blue);
}

TEST_F(GpuNodeTest, TextTakesItsFormatAndALibraryFontByItsID) {
    lkGpuTextFormat format{.fontName = "Blocks", .fontSize = 40, .color = 0xFFFFFF, .autoScale = true};
    format.extra = {{"name", "score"}, {"sparkle", true}};
    auto& text = actor.create<lkGpuTextNode>().setup(12, 4, "aaaa", format).attach();
    // Size 40 does not fit, so autoScale shrinks the text until four letters of two pixels and a
    // gap fill the width: 4 * 3 = 12.
    EXPECT_EQ(corner(12, 2), "............/RR.RR.RR.RR.");
    EXPECT_EQ(text.field().name(), "score");
    EXPECT_THAT(lines.back(), EndsWith("lkGpuTextNode does not have a sparkle setting"));

    text.setText("b");
    text.setWidth(6);
    text.aligned(HAlign::right, VAlign::top).withSize(4.9);
    // The letter's gap counts as part of it, so right alignment leaves one empty column at the
    // edge.
    EXPECT_EQ(corner(6, 2), "....../...GG.");
    EXPECT_EQ(text.textWidth(), 2);
}

TEST_F(GpuNodeTest, TextWithoutAFormatIsSmallAndBlackInADeviceFont) {
    auto& text = actor.create<lkGpuTextNode>();
    EXPECT_THROW(text.setText("too early"), std::logic_error);
    text.setup(100, 100, "Hello").attach();
    // Black text on the black stage counts as unpainted; the white below makes the same text
    // measurable.
    EXPECT_TRUE(painted().empty());
    text.setColor(0xFFFFFF);
    EXPECT_NEAR(painted().center().x, 50, 2);
    EXPECT_NEAR(painted().height, 9, 2);
}

} // namespace
} // namespace lumenkit
