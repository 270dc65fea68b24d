/*
 * Checks how images sample their textures and how pages of pixels reach the device. Tests draw
 * tiny pictures and compare letters or colours, covering mirrored and repeated coordinates,
 * smoothing and mipmaps. Others replace pixels before or after they are uploaded, copy a page in
 * bands, or exchange the backend to see which textures come back.
 */
#include "host/gpu/Atlas.h"
#include "host/gpu/GpuTest.h"
#include "host/runtime/Xml.h"

namespace host::gpu {
namespace {

using GpuImage = GpuTest;

TEST_F(GpuImage, TextureCoordinatesMirrorTurnAndRepeatWholePicturesAndTrimmedPartsAlike) {
    // The part is a trimmed 2 by 2 area that its frame pads to 3 by 3, giving the same picture as
    // the whole texture below. The white border around it would show if coordinates strayed
    // outside the part.
    const Atlas atlas(std::make_shared<Page>(picture({"WWWW", "WRGW", "WBRW", "WWWW"}), TextureOptions{}),
                      Xml::parse(R"(<TextureAtlas><SubTexture name="part" x="1" y="1" width="2" height="2"
                          frameX="-1" frameY="0" frameWidth="3" frameHeight="3"/></TextureAtlas>)"));
    const auto whole = Texture::fromBitmap(picture({".RG", ".BR", "..."}), {.repeat = true});
    // In thirds of the picture, the offset (-1/3, 1/3) starts at column 2 of row 1, giving "R.B".
    // Near 1e9 a 32-bit float has steps of 64, so the third in the last case survives only if
    // whole repeats are dropped while the value is still a double.
    const struct {
        TexCoords coords;
        int width;
        std::string shown;
    } cases[] = {
        {texCoordsOf({0, 0, 1, 1}), 3, ".RG/.BR/..."},
        {texCoordsOf({1, 0, -1, 1}), 3, "GR./RB./..."},
        {texCoordsOf({0, 1, 1, -1}), 3, ".../.BR/.RG"},
        {{Point{1, 0}, {1, 1}, {0, 0}, {0, 1}}, 3, "GR./RB./..."},
        {texCoordsOf({0, 0, 2, 1}), 6, ".RG.RG/.BR.BR/......"},
        {texCoordsOf({-1.0 / 3, 1.0 / 3, 1, 1}), 3, "R.B/.../G.R"},
        {texCoordsOf({1e9 + 1.0 / 3, 0, 1, 1}), 3, "RG./BR./..."},
    };
    for (const TexturePtr& texture : {whole, atlas.texture("part")}) {
        display.root().removeChildren();
        const auto image = addImage(texture);
        EXPECT_EQ(image->bounds(), (Rect{0, 0, 3, 3}));
        for (const auto& [coords, width, shown] : cases) {
            image->setTexCoords(coords);
            // Two repeats need 6 pixels, so that one pixel of the picture still covers one of the
            // stage.
            image->setWidth(width);
            EXPECT_EQ(corner(width, 3), shown) << (texture == whole ? "whole" : "part");
        }
    }
}

TEST_F(GpuImage, ANewTextureKeepsTheSizeUntilReadjustedAndTheColourTints) {
    const auto image = addImage(Texture::fromBitmap(picture({"RR"})));
    EXPECT_EQ(corner(3, 1), "RR.");
    // At scale 2 this texture measures 1 by 1, but the image stays 2 wide until readjustSize().
    // White takes on the tint unchanged.
    image->setTexture(Texture::fromBitmap(picture({"WW", "WW"}), {.scale = 2}));
    image->setColor(0x00FF00);
    EXPECT_EQ(corner(3, 1), "GG.");
    image->readjustSize();
    EXPECT_EQ(corner(3, 1), "G..");
}

TEST_F(GpuImage, SmoothingBlendsWithoutDarkFringes) {
    display.setClearColor(0xFFFFFF);
    const auto image = addImage(Texture::fromBitmap(picture({"R."})));
    // The picture is 11 wide, so the centre of pixel 5 lies midway between red and transparent.
    // Half red over white is 0xFF8080; blending without premultiplied colours would darken it.
    image->setScaleX(5.5);
    image->setSmoothing(Smoothing::trilinear);
    EXPECT_THAT(screen().at(5, 0), IsAboutColor(0xFF8080));
}

TEST_F(GpuImage, OnePageIsDrawnSharpAndSmoothInOneFrameWhereverItsSamplingIsKept) {
    display.setClearColor(0xFFFFFF);
    // Keeps the pixels in memory, so that the page can be uploaded again to each new backend.
    display.setHandlesLostContext(true);
    const auto texture = Texture::fromBitmap(picture({"R."}));
    // Sampling changes from sharp to smooth and back on one page within a frame.
    const Smoothing rows[] = {Smoothing::none, Smoothing::bilinear, Smoothing::none};
    for (int row = 0; row < 3; ++row) {
        const auto image = addImage(texture, {0, static_cast<double>(row)});
        image->setScaleX(5.5);
        image->setSmoothing(rows[row]);
    }
    for (const GlSampling sampling : {GlSampling::detected, GlSampling::byTexture}) {
        display.replaceBackend(makeGlBackend(sampling));
        // The second frame starts with whatever sampling state the first one left behind.
        for (int frame = 0; frame < 2; ++frame) {
            const Bitmap shown = screen();
            for (const int sharp : {0, 2}) {
                EXPECT_EQ(shown.at(4, sharp), red);
                EXPECT_EQ(shown.at(6, sharp), white);
            }
            EXPECT_THAT(shown.at(5, 1), IsAboutColor(0xFF8080));
        }
    }
}

TEST_F(GpuImage, MipMapsAverageWhatIsShrunk) {
    Bitmap stripes(48, 48, black);
    // One row in four is white, so shrinking by 8 should average to a quarter, 0x40. Reading just
    // a few neighbouring rows would miss that.
    for (int y = 0; y < 48; y += 4) std::fill_n(&stripes.at(0, y), 48, white);
    const auto image = addImage(Texture::fromBitmap(stripes, {.mipMaps = true}));
    image->setWidth(6);
    image->setHeight(6);
    image->setSmoothing(Smoothing::trilinear);
    EXPECT_THAT(screen().at(3, 3), IsAboutColor(0x404040));
}

TEST_F(GpuImage, LevelsWorkedOutAheadShrinkThePixelsThatAreUploaded) {
    Bitmap stripes(48, 48, black);
    for (int y = 0; y < 48; y += 4) std::fill_n(&stripes.at(0, y), 48, white);
    const auto page = std::make_shared<Page>(stripes, TextureOptions{.mipMaps = true});
    // Works the smaller levels out before the first upload. The result must match the test above.
    page->prepareLevels();
    const auto texture = std::make_shared<Texture>(page);
    const auto image = addImage(texture);
    image->setWidth(6);
    image->setHeight(6);
    image->setSmoothing(Smoothing::trilinear);
    EXPECT_THAT(screen().at(3, 3), IsAboutColor(0x404040));
    // Levels worked out for pixels that are replaced before they reach the device are of no use.
    texture->update(Bitmap(48, 48, black));
    // These levels are black. If the next update kept them, the shrunk picture would not come out
    // white.
    page->prepareLevels();
    texture->update(Bitmap(48, 48, white));
    EXPECT_THAT(screen().at(3, 3), IsAboutColor(0xFFFFFF));
}

TEST_F(GpuImage, PixelsAreReplacedInPlaceByABitmapOfTheSameSize) {
    const auto texture = Texture::fromBitmap(picture({"RG"}));
    addImage(texture);
    EXPECT_EQ(corner(2, 1), "RG");
    texture->update(picture({".B"}));
    EXPECT_EQ(corner(2, 1), ".B");
    // A page keeps its size for life: 3 pixels do not fit a page of 2.
    EXPECT_THROW(texture->update(picture({"RGB"})), std::invalid_argument);
}

TEST_F(GpuImage, APageCopiedABandAtATimeShowsWholeWhenDoneOrWhenDrawnBefore) {
    const auto banded = std::make_shared<Page>(picture({"RG", "BR", "GB"}), TextureOptions{});
    const auto early = std::make_shared<Page>(picture({"BB", "RR", "GG"}), TextureOptions{.mipMaps = true});
    // Two of the three rows are copied, so the answer is false. The next call asks for two, finds
    // one left and reports the page as whole.
    EXPECT_FALSE(display.backend().uploadRows(*banded, 2));
    EXPECT_TRUE(display.backend().uploadRows(*banded, 2));
    // Only the first row is copied when the page is drawn, so drawing has to bring the other two,
    // and the mipmaps, along.
    EXPECT_FALSE(display.backend().uploadRows(*early, 1));
    addImage(std::make_shared<Texture>(banded));
    addImage(std::make_shared<Texture>(early), {2, 0});
    EXPECT_EQ(corner(4, 3), "RGBB/BRRR/GBGG");
    // The page is already whole: the call reports that and leaves the picture as it was.
    EXPECT_TRUE(display.backend().uploadRows(*early, 1));
    EXPECT_EQ(corner(4, 3), "RGBB/BRRR/GBGG");
}

TEST_F(GpuImage, PagesLeftToBeCopiedSoonAllReachTheDeviceWholeInTheFramesAfter) {
    // Each takes a few frames of bands, and room in the heap made while the one before is copied.
    std::vector<std::shared_ptr<Page>> pages;
    for (const char* color : {"R", "G", "B"}) {
        Bitmap pixels(700, 1000);
        std::ranges::fill(pixels.pixels(), picture({color}).at(0, 0));
        pages.push_back(std::make_shared<Page>(std::move(pixels), TextureOptions{}));
        display.uploadSoon(pages.back());
    }
    // A page gives up its pixels in memory once they are on the device, which serves here as the
    // sign that copying is done.
    const auto copied = [](const std::shared_ptr<Page>& page) { return page->pixels().empty(); };
    // Nothing is on the stage yet, so the pages advance through render() alone. The limit of 200
    // frames ends the loop if one gets stuck.
    for (int frame = 0; frame < 200 && !std::ranges::all_of(pages, copied); ++frame) display.render();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        EXPECT_TRUE(copied(pages[index])) << index;
        const auto image = addImage(std::make_shared<Texture>(pages[index]), {static_cast<double>(index), 0});
        image->setWidth(1);
        image->setHeight(1);
    }
    EXPECT_EQ(corner(3, 1), "RGB");
}

TEST_F(GpuImage, TexturesSurviveALostContextOnlyWhenAskedTo) {
    addImage(Texture::fromBitmap(picture({"R"})));
    // Uploads the first picture while pixels are not yet kept. After the exchange there is nothing
    // to restore it from.
    display.render();
    display.setHandlesLostContext(true);
    addImage(Texture::fromBitmap(picture({"G"})), {1, 0});
    // Comes with a function that supplies the pixels again, as a page read from a file would.
    const auto fromFile = std::make_shared<Page>(picture({"B"}), TextureOptions{}, [] { return picture({"B"}); });
    addImage(std::make_shared<Texture>(fromFile), {2, 0});
    EXPECT_EQ(corner(3, 1), "RGB");

    display.replaceBackend(makeGlBackend());
    EXPECT_EQ(corner(3, 1), ".GB");
}

} // namespace
} // namespace host::gpu
