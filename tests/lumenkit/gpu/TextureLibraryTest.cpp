/*
 * Follows textures from the choice of a file, through the loading queue and its reports, to
 * unloading. A test queues textures, closes the batch with loadQueue() under a report name, and
 * runs a frame; the library then loads batch by batch and sends the report name in a message.
 * LoadWatcher writes that name to Trace, so the trace shows which batches finished and in what
 * order, while loaded() shows whether a texture really arrived.
 */
#include "host/gpu/BitmapFont.h"
#include "lumenkit/Trace.h"
#include "lumenkit/gpu/GpuFixture.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/textures/TexturePipeline.h"
#include "lumenkit/plugins/gpu/textures/lkGpuAnimationLibrary.h"
#include "support/Listening.h"

namespace lumenkit {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using Library = lkGpuTextureLibrary;

// Stands in for a game object that waits for textures. The name is noted before the test's
// function runs, so it is in the trace even if that function throws.
class LoadWatcher final : public lkObject, public IListener {
public:
    static void declare(Type<LoadWatcher>& type) {
        type.listen(msg::textureLoadComplete, &LoadWatcher::textureLoadComplete);
    }

    std::function<void(std::string_view)> then = [](auto) {};

private:
    void textureLoadComplete(std::string_view report) {
        Trace::note(report);
        then(report);
    }
};

struct TextureLibraryTest : GpuFixture {
    // The id must be in the library, as the reference is used without a check.
    static bool loaded(std::string_view id) { return Library::getTextureReference(id)->loaded(); }

    LoadWatcher& watcher = lk::create<LoadWatcher>();
};

// An entry's own file and size types add to those of its setting, and the platform's list decides
// among them by its order. For "b" on the pc that is dxt and hd, giving ./t/ + big/ + ui/ + b0 +
// -dxt + -hd. "a" allows only png and sd, and takes smooth from the pc's sd. An unknown platform
// yields no folder and no extension, with a scale of 1.
TEST(TexturePipeline, PicksThePlatformsFavouriteAmongWhatAnEntryAllows) {
    const auto pipeline = host::Xml::parse(R"(<pipeline>
        <file type="png" suffix="" extension="png"/><file type="dxt" suffix="-dxt" extension="atf"/>
        <size type="sd" suffix="-sd" scale="1"/><size type="hd" suffix="-hd" scale="2" folder="big"/>
        <platform id="pc"><path>./t/</path><file type="dxt"/><file type="png"/>
            <size type="hd"/><size type="sd" smooth="true"/></platform>
        <platform id="phone"><path bundle="true">./t/</path><file type="png"/><size type="sd"/></platform></pipeline>)");
    const auto library = host::Xml::parse(R"(<library><setting id="s"><file type="png"/><size type="sd"/></setting>
        <texture id="a" setting="s"/>
        <texture id="b" path="b0" folder="ui" setting="s"><file type="dxt"/><size type="hd"/></texture></library>)");

    const std::array<const char*, 3> cases[] = {{"pc", "a", "./t/a-sd|png|1|true"},
                                                {"pc", "b", "./t/big/ui/b0-dxt-hd|atf|2|false"},
                                                {"phone", "b", "app-storage:/ui/b0-sd|png|1|false"},
                                                {"other", "a", ".a||1|false"}};
    for (const auto& [platform, id, expected] : cases) {
        const auto file = TexturePipeline(pipeline, platform).fileOf(library.find("texture", "id", id));
        EXPECT_EQ(fmt::format("{}|{}|{:g}|{}", file.path, file.extension, file.scale, file.smooth), expected);
    }
}

TEST_F(TextureLibraryTest, ThePlugInIsReadyFromTheFirstFrame) {
    EXPECT_FALSE(lkApp::isPluginReady("lumenkit.plugins.gpu::lkGpuPlugin"));
    frames(3);
    EXPECT_TRUE(lkApp::isPluginReady("lumenkit.plugins.gpu::lkGpuPlugin"));
    // Three frames have passed, yet the message is logged once.
    EXPECT_THAT(lines, Contains(HasSubstr("Plugin Ready: lkGpuPlugin")).Times(1));
}

TEST_F(TextureLibraryTest, ReportsLoadOneAfterAnotherInTheOrderNamed) {
    folder.write("t/late.png", host::encodePng(support::picture({"R"})));
    loadLibrary(R"(<texture id="late" groups="later" setting="s"/>)");
    // The list does not follow the order of the entries: the library text names the font first and
    // the atlas last.
    EXPECT_THAT(Library::textureGroup("auto"), ElementsAre("main", "wall", "Blocks"));
    // Nothing was queued since "auto", so this batch is empty; it is still reported, in its turn.
    Library::loadQueue("empty");
    // Queued after "empty" was closed, so it waits for the next loadQueue(). That is why "late" is
    // not loaded after the first frame.
    Library::queueTextureGroup("later");
    Library::queueTexture("wall");
    Library::queueTexture("nothing");
    EXPECT_THAT(lines, IsSupersetOf({"[lkGpuTextureLibrary] Texture already loading: wall",
                                     "[lkGpuTextureLibrary] Texture not found nothing"}));
    EXPECT_EQ(Library::currentQueue(), "auto");

    frames();
    EXPECT_EQ(Trace::take(), "auto empty");
    EXPECT_EQ(Library::currentQueue(), "");
    EXPECT_EQ(Library::currentQueueLoadProgress(), 0);
    EXPECT_TRUE(loaded("main") && loaded("wall") && loaded("Blocks"));
    EXPECT_FALSE(loaded("late"));
    EXPECT_EQ(Library::getTextureAtlasID("run2"), "main");
    // The lookup wants the full name of a frame; the shared beginning is not enough.
    EXPECT_EQ(Library::getTextureAtlasID("run"), "");

    // Closes the batch that has been waiting since the first frame and loads "late".
    Library::loadQueue("second");
    frames();
    EXPECT_EQ(Trace::take(), "second");
    EXPECT_TRUE(loaded("late"));
}

TEST_F(TextureLibraryTest, AListenerMayNameAReportOrFailWithoutUpsettingTheQueue) {
    watcher.then = [](std::string_view report) {
        // Called while the queue is being worked through. The new batch goes behind "next", which
        // was named before the frame began.
        if (report == "auto") Library::loadQueue("fromListener");
        if (report == "next") throw std::runtime_error("listener failed");
    };
    loadLibrary();
    Library::loadQueue("next");
    frames();
    // The exception thrown at "next" ends up among the errors and does not keep the last batch
    // from loading.
    EXPECT_EQ(Trace::take(), "auto next fromListener");
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("listener failed")));
}

TEST_F(TextureLibraryTest, WhatFailsIsNamedItsReportFinishesAndItCanBeTriedAgain) {
    folder.write("t/bare.png", host::encodePng(support::picture({"R"})));
    loadLibrary(R"(<atlas id="bare" groups="auto" setting="s"/><font id="gone" groups="auto" setting="s"/>)");
    frames();
    EXPECT_EQ(Trace::take(), "auto");
    // The failed files are named, and the report "auto" still came, so code that waits for it goes
    // on.
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("bare.xml"), HasSubstr("gone.png"), HasSubstr("atlas is not found: bare")));
    EXPECT_FALSE(loaded("bare") || loaded("gone"));

    folder.write("t/bare.xml", "<TextureAtlas/>");
    // After a failure the texture must not count as loaded or loading, or this second request
    // would be turned away. An atlas without frames is enough for it to load.
    Library::queueTexture("bare");
    Library::loadQueue("again");
    frames();
    EXPECT_TRUE(loaded("bare"));
}

TEST_F(TextureLibraryTest, DamagedFilesAreNamedDrawNothingAndTheirReportStillFinishes) {
    const std::string good = host::encodePng(support::picture({"RG", "BW"}));
    // Half of a valid file: the beginning is right and the data breaks off.
    folder.write("t/torn.png", good.substr(0, good.size() / 2));
    // The pictures themselves are good, so a failure of these three comes from the description
    // beside them.
    for (const char* name : {"scrawl", "stray", "smudge"}) folder.write(fmt::format("t/{}.png", name), good);
    folder.write("t/scrawl.xml", "<TextureAtlas><SubTexture name=\"run0\"");
    folder.write("t/stray.xml",
                 R"(<TextureAtlas><SubTexture name="far" x="1" y="1" width="9" height="9"/></TextureAtlas>)");
    folder.write("t/smudge.fnt", "not a font");
    loadLibrary(R"(<texture id="torn" groups="auto" setting="s"/><atlas id="scrawl" groups="auto" setting="s"/>
        <atlas id="stray" groups="auto" setting="s"/><font id="smudge" groups="auto" setting="s"/>)");
    frames();
    EXPECT_EQ(Trace::take(), "auto");
    EXPECT_THAT(takeErrors(), IsSupersetOf({HasSubstr("torn.png"), HasSubstr("scrawl.xml"), HasSubstr("stray.xml"),
                                            HasSubstr("smudge.fnt")}));
    for (const char* id : {"torn", "scrawl", "stray", "smudge"}) EXPECT_FALSE(loaded(id)) << id;
    EXPECT_TRUE(loaded("main"));

    lkActor& actor = addActor();
    auto& sprite = actor.create<lkGpuSpriteNode>().usingTextureFromLibrary("torn").attach();
    // Large enough that anything drawn in place of the missing picture would show up in painted().
    sprite.setSize(50, 50);
    auto& flame = actor.create<lkGpuAnimatedSpriteNode>().attach();
    // With no name given, the animation is called after the beginning of its frames, here "far".
    flame.addAnimationUsingTexturesFromLibraryAtlas("stray", "far");
    flame.play("far");
    frames(2);
    EXPECT_THAT(takeErrors(), IsSupersetOf({HasSubstr("texture is not found: torn"), HasSubstr("atlas is not found"),
                                            HasSubstr("animation has no frames: far")}));
    EXPECT_TRUE(painted().empty());
}

TEST_F(TextureLibraryTest, UnloadingFreesPicturesFontsAndCachedSequences) {
    loadLibrary();
    Library::unloadTexture("wall");
    // Unloading is refused while the texture is still in the queue; the frame below then loads it
    // as usual.
    EXPECT_THAT(lines.back(), HasSubstr("that is loading: wall"));
    frames();
    // Weak pointers watch the textures without keeping them alive, so expired() below proves that
    // the library and its cache of sequences let go of them.
    const std::weak_ptr frame = lkGpuAnimationLibrary::getAnimationSequenceFromAtlas("main", "run")->front();
    const std::weak_ptr wall = Library::getTextureReference("wall")->texture();

    Library::unloadTextureGroup("auto");
    EXPECT_TRUE(frame.expired() && wall.expired());
    EXPECT_EQ(Library::getTextureAtlasID("run2"), "");
    EXPECT_EQ(host.gpu().fonts()->find("Blocks"), nullptr);
    Library::unloadTexture("wall");
    // A second unload finds nothing to free and is logged.
    EXPECT_THAT(lines.back(), HasSubstr("unload messed up wall"));
}

TEST_F(TextureLibraryTest, RemotePicturesAreFetchedPastCachesAndNotTrusted) {
    httplib::Server server;
    std::vector<std::string> asked;
    server.Get("/.*", [&](const httplib::Request& request, httplib::Response& response) {
        asked.push_back(request.target);
        // One pixel over the limit in width and only 1 high, so the length of a side is what gets
        // it refused.
        const int side = request.path == "/huge" ? host::maxRemotePictureSide + 1 : 3;
        response.body = request.path == "/junk" ? "<html>" : host::encodePng(host::Bitmap(side, 1));
    });
    const support::Listening listening(server);
    // Loads one address as a batch of its own. The report is expected for failures too; the result
    // tells whether the picture arrived.
    const auto fetch = [&](const char* id, const char* path, bool cacheBust) {
        Library::addRemoteTextureReference(id, "http://" + listening.place + path, cacheBust);
        Library::queueTexture(id);
        Library::loadQueue(id);
        frames();
        EXPECT_EQ(Trace::take(), id);
        return loaded(id);
    };

    EXPECT_TRUE(fetch("exact", "/face.xml", false));
    EXPECT_TRUE(fetch("plain", "/face", true));
    EXPECT_TRUE(fetch("query", "/face?size=3", true));
    // Without cacheBust the address is sent as it stands. With it a c value is added, after ? or,
    // if the address already has a query, after &.
    EXPECT_THAT(asked, ElementsAre("/face.xml", StartsWith("/face?c=1800000"), StartsWith("/face?size=3&c=1800000")));
    EXPECT_EQ(Library::getTextureReference("query")->texture()->width(), 3);

    EXPECT_FALSE(fetch("huge", "/huge", false));
    EXPECT_FALSE(fetch("junk", "/junk?token=secret", false));
    // The message names the path and leaves out the query, which may carry a token that does not
    // belong in a log.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("/huge"), AllOf(HasSubstr("/junk"), Not(HasSubstr("secret")))));
}

} // namespace
} // namespace lumenkit
