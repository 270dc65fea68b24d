/*
 * Checks the queue that loads pictures, atlases and fonts and keeps them under names. The fixture
 * writes files to a temporary folder and enqueues their paths. Its load() then starts the queue
 * and keeps finishing loader and worker jobs until none are left, so a test can look at the
 * results, the reported progress and the captured errors in plain sequence. Order matters where a
 * file is prefetched, since it is then rewritten before the real load.
 */
#include "host/gpu/AssetQueue.h"
#include "host/gpu/GpuTest.h"
#include "host/runtime/Loader.h"
#include "host/runtime/Workers.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace host::gpu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class GpuAssets : public GpuTest {
protected:
    // Returns what enqueue() returns. The "./" and the folders in the path are not part of the
    // name under which the asset is found later.
    std::string enqueueFile(const std::string& file, std::string_view content) {
        folder.write(file, content);
        return queue.enqueue("./" + file);
    }

    // Five files but three assets: the atlas and the font each consist of a picture and a
    // description. The atlas lists fx03 before fx01 on purpose, to show that lookups sort by name.
    void enqueueOneOfEach() {
        enqueueFile("art/fx-sd.png", encodePng(picture({"RGB"})));
        enqueueFile("art/fx-sd.xml", R"(<TextureAtlas><SubTexture name="fx03" x="2" y="0" width="1" height="1"/>
            <SubTexture name="fx01" x="0" y="0" width="1" height="1"/>
            <SubTexture name="other" x="0" y="0" width="3" height="1"/></TextureAtlas>)");
        enqueueFile("fx02.png", encodePng(picture({"W"})));
        enqueueFile("fxFont.fnt", blockFont);
        enqueueFile("fxFont.png", encodePng(blockFontPicture()));
    }

    std::vector<double> load() {
        std::vector<double> progress;
        queue.load([&](double share) { progress.push_back(share); });
        // A finished read may hand work to the workers and the other way round, so the loop ends
        // only when neither had anything to finish. The progress callback borrows a local vector,
        // so the load has to be over before this returns.
        while (loader.finish() || workers.finish()) {
        }
        return progress;
    }

    support::TempDir folder;
    // The order of these members matters: the loader needs the folder, and the queue is built on
    // the loader and workers and so is destroyed before them.
    Loader loader{folder.path()};
    Workers workers;
    AssetQueue queue{display, loader, workers};
    CapturedLog log;
};

TEST_F(GpuAssets, PicturesAtlasesAndFontsAreKeptUnderTheirFilesNames) {
    // An empty queue still reports its end, once.
    EXPECT_THAT(load(), ElementsAre(1));
    enqueueOneOfEach();
    EXPECT_THAT(load(), ElementsAre(1.0 / 3, 2.0 / 3, 1));
    EXPECT_THAT(log.errors, IsEmpty());

    double x = 0;
    // The frames come as fx01, fx02, fx03, mixing the atlas with the loose picture: R from x = 0,
    // W, and B from x = 2. The font's picture, though its name starts with "fx" too, is not among
    // them.
    for (const TexturePtr& frame : queue.textures("fx")) addImage(frame, {x++, 0});
    addImage(queue.texture("fx-sd"), {0, 1});
    EXPECT_EQ(corner(4, 2), "RWB./RGB.");
    EXPECT_THAT(queue.atlas("fx-sd")->textures("fx"), SizeIs(2));
    EXPECT_EQ(display.fonts()->find("fxFont"), queue.font("fxFont").get());

    queue.remove("fxFont");
    queue.remove("fx-sd");
    EXPECT_EQ(display.fonts()->find("fxFont"), nullptr);
    // Removing the atlas took its parts along, so only the loose fx02 is left.
    EXPECT_THAT(queue.textures(""), SizeIs(1));
}

TEST_F(GpuAssets, APrefetchedPictureIsNotReadAgainAndFailsOnlyWhenItIsLoaded) {
    folder.write("early.png", encodePng(picture({"RG"})));
    for (const char* url : {"./early.png", "./missing.png"}) queue.prefetch(url);
    // The early read must be complete before the file is overwritten below. The missing file has
    // failed by now, but nothing is logged until it is really loaded.
    workers.finish();
    EXPECT_THAT(log.errors, IsEmpty());

    enqueueFile("early.png", "no longer a picture");
    queue.enqueue("./missing.png");
    load();
    addImage(queue.texture("early"), {0, 0});
    EXPECT_EQ(corner(2, 1), "RG");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("missing.png")));
}

TEST_F(GpuAssets, WithoutDrawingSizesAreKnownButNoPixelsDecoded) {
    // The backend is replaced before loading, because it decides whether pixels are decoded.
    display.replaceBackend(makeNullBackend());
    enqueueOneOfEach();
    load();
    EXPECT_EQ(queue.atlas("fx-sd")->texture("other")->width(), 3);
    EXPECT_TRUE(queue.texture("fx-sd")->page()->pixels().empty());
}

TEST_F(GpuAssets, WhatIsMissingOrDamagedIsNamedAndLeftOutAndTheLoadFinishes) {
    const std::string png = encodePng(picture({"RGB"}));
    queue.enqueue("missing.png");
    // A PNG ends in a 12 byte chunk without data, so cutting 24 bytes also damages the chunk
    // before it.
    enqueueFile("cut.png", png.substr(0, png.size() - 24));
    for (const std::string name : {"undescribed", "unclosed", "outside", "sizeless"}) enqueueFile(name + ".png", png);
    // This description is queued but was not written. Its picture is sound, yet is left out as
    // well and not kept as a plain texture.
    queue.enqueue("undescribed.xml");
    enqueueFile("unclosed.xml", "<TextureAtlas>");
    enqueueFile("outside.xml",
                R"(<TextureAtlas><SubTexture name="a" x="2" y="0" width="9e9" height="1"/></TextureAtlas>)");
    enqueueFile("sizeless.fnt", "<font/>");
    enqueueFile("good.png", png);

    EXPECT_EQ(load().back(), 1);
    // Six faults give six messages, one for each asset, naming the file at fault and not its
    // intact partner.
    EXPECT_THAT(log.errors,
                UnorderedElementsAre(HasSubstr("missing.png"), HasSubstr("cut.png"), HasSubstr("undescribed.xml"),
                                     HasSubstr("unclosed.xml"), HasSubstr("outside.xml"), HasSubstr("sizeless.fnt")));
    EXPECT_THAT(queue.textures(""), ElementsAre(queue.texture("good")));
}

} // namespace
} // namespace host::gpu
