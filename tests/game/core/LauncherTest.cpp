/*
 * Starts the app under different settings, parameters and data files, and checks what the player
 * gets to see, what is logged and which levels are loaded. The options and replaced files have to
 * be in place before the launch, since start-up reads them; the tests then wait for a text or a
 * screen. Broken files that the game cannot do without stop it at a notice, while a bad map, an
 * unknown start level or a failed designer lookup is explained and play goes on. The GPU layer
 * behind the screens is examined too.
 */
#include <httplib.h>

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/Skin.h"
#include "game/gui/main/MainScreen.h"
#include "game/gui/map/MapScreen.h"
#include "game/scripts/GotoGame.h"
#include "host/display/Container.h"
#include "host/gpu/Container.h"
#include "host/gpu/Image.h"
#include "host/runtime/Json.h"
#include "host/runtime/Stores.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/apprater/lkAppRater.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/render/lkScene.h"
#include "support/GameFixture.h"
#include "support/Listening.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class StartUp : public support::GameFixture {
protected:
    // Returns once the title offers to be skipped, which is a later point than the main screen
    // becoming current.
    void launchToTitle() {
        launch();
        awaitText("Tap anywhere to skip");
    }
    void tapNotice() { game().tap({320, 500}); }
};

class StartUpInSkin : public support::SkinFixture {};
INSTANTIATE_TEST_SUITE_P(Skins, StartUpInSkin, support::bothSkins);

TEST_P(StartUpInSkin, LoadsEverythingAndTakesTheSplashAway) {
    launch();
    // The reference is to the layer's container, not to the picture in it, so its children can
    // still be counted after the splash is taken away.
    const auto& splash = static_cast<host::Container&>(*game::lk::scene().getLayer("PRELAUNCH_LAYER")->content());
    awaitScreen("MainScreen");
    EXPECT_EQ(splash.children().size(), 1U);
    awaitText("Tap anywhere to skip");
    EXPECT_EQ(splash.children().size(), 0U);

    const std::vector<std::string>& levels = game::data().levelIDs();
    ASSERT_EQ(levels.size(), 96U);
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], std::to_string(i + 1));
    EXPECT_EQ(game::data().mapIDs().back(), "comingsoon");
    // The last map is listed by its id but has no map data behind it.
    EXPECT_FALSE(game::data().map("comingsoon"));
    EXPECT_EQ(game::copy("rate_title"), game::isCakeSkin() ? "Rate Sugarloft" : "Rate Ember Hoard");
    EXPECT_EQ(game::copy("no_such_text"), "");
}

TEST_F(StartUp, ClassIDsFollowTheFolders) {
    launchToTitle();
    // An id is the class's folder below the game's root, with dots between folders and "::" before
    // the class: gui/main/MainScreen gives "gui.main::MainScreen".
    EXPECT_EQ(game::user().classID(), "User");
    EXPECT_EQ(game::blob().classID(), "core::Blob");
    EXPECT_EQ(game::lk::flow().currentScreen()->classID(), "gui.main::MainScreen");
    EXPECT_THAT(game::lkFactory::that().reportString(), HasSubstr("(pool) lumenkit.core::lkState: ["));
}

TEST_F(StartUp, EachKindOfBuildTakesItsServicesAndKeysFromTheShippedSettings) {
    // In the last row both switches are on and qa prevails: it decides the tag and turns the
    // update check off. The two test builds share a backend.
    const struct {
        bool qa;
        bool staging;
        const char* tagPrefix;
        const char* backendID;
        bool checksForUpdates;
        bool countsPlay;
    } builds[] = {
        {false, false, "", "Pe5JxN2cLr8GyT3w", false, true},
        {false, true, "staging-", "Qw7rTn2Lk9PbXs4E", true, false},
        {true, true, "qa-", "Qw7rTn2Lk9PbXs4E", false, false},
    };
    for (const auto& [qa, staging, tagPrefix, backendID, checksForUpdates, countsPlay] : builds) {
        // The options outlive a launch, so both switches are set in every round.
        options.launch.settings["qa"] = qa;
        options.launch.settings["staging"] = staging;
        launchToTitle();
        host::Stores& stores = game().host().stores();
        EXPECT_TRUE(stores.data(fmt::format("host.cloud.{}", backendID)).get("player").isRecord()) << tagPrefix;
        EXPECT_EQ(game::lkApp::isPluginReady("lumenkit.plugins.autoupdate::lkAutoUpdate"), checksForUpdates);
        EXPECT_EQ(game::lkApp::isPluginReady("lumenkit.plugins.flurry::lkFlurryPlugin"), countsPlay);
        const auto& rater = game::lk::singleton<game::lkAppRater>();
        EXPECT_EQ(rater.PLATFORM(), "Android");
        EXPECT_EQ(rater.APP_ID(), "app.com.velbrook.bmehd");

        // Makes sure that a report is queued; it is the newest one, at the back of the list, that
        // is examined below.
        game::lkElement::reportEvent("build_check");
        const host::List& reports = stores.data("com.quillon.Snaglet.r8dkwq3mz5vh7tbe2nps").get("reportQueue").list();
        ASSERT_FALSE(reports.empty()) << tagPrefix;
        // A report keeps its data as JSON text, which has to be parsed before the tag can be read.
        const std::optional<host::Value> report = host::parseJson(reports.back().get("Data").text());
        EXPECT_EQ(report.value().get("tag").text(), tagPrefix + game::lk::app().version());
    }
}

TEST_F(StartUp, AStartLevelOpensOnItsOwnMap) {
    startLevel("20");
    EXPECT_EQ(play().level, "20");
    EXPECT_EQ(game::blob().selectedMap(), "3");
}

TEST_F(StartUp, AnUnknownStartLevelIsExplainedAndLeavesAWorkingTitleScreen) {
    options.launch.parameters["level"] = "500";
    launch();
    awaitText("Level 500 cannot be played: no map holds it.");
    EXPECT_THAT(game().takeErrors(), ElementsAre(HasSubstr("[User] Unable to find fastStart level: \"500\" in any map"),
                                                 HasSubstr("[GotoGame] Level 500 cannot be played")));
    // The impossible level remains selected, and the way to the map must work in spite of it.
    EXPECT_EQ(game::blob().selectedLevel(), "500");

    tapNotice();
    tap("mainPlayClicked");
    awaitScreen("MapScreen");
    EXPECT_EQ(drive::hearts(), 5);
}

TEST_F(StartUp, ALevelAbandonedByClosingTheAppCostsNoHeart) {
    launchToTitle();
    // Leaves the stores as they are when the app closes in the middle of a level; the second
    // launch has to clear the mark without taking a heart.
    game::blob().setLifeOnTheLine(true);
    launchToTitle();
    EXPECT_FALSE(game::blob().isLifeOnTheLine());
    EXPECT_EQ(drive::hearts(), 5);
}

TEST_F(StartUp, ADeviceThatIsNotSupportedStopsAtTheTitleScreen) {
    launch();
    // Set between the launch and the title, which is why the test does not use launchToTitle.
    game::lk::platform().setPerformance(game::lkPlatform::NOT_SUPPORTED);
    awaitText("Device Not Supported");
    // Waits on, so that an offer to skip that merely came late would be noticed.
    game().seconds(3);
    EXPECT_FALSE(showsText("Tap anywhere to skip"));
}

/// The pictures and the flat colours on the GPU layer "back", back to front.
std::vector<const host::gpu::Quad*> backdrop() {
    std::vector<const host::gpu::Quad*> found;
    // A std::function, because the lambda calls itself by name. It visits an object before its
    // children, and children in their order, which gives the order from back to front.
    const std::function<void(const host::gpu::Object&)> walk = [&](const host::gpu::Object& object) {
        if (const auto* quad = dynamic_cast<const host::gpu::Quad*>(&object)) found.push_back(quad);
        // Tested apart from the quad, so an object that is both would be listed and also searched.
        if (const auto* container = dynamic_cast<const host::gpu::Container*>(&object)) {
            for (const auto& child : container->children()) walk(*child);
        }
    };
    // The cast is to a reference, so content of another kind throws instead of yielding an empty
    // list.
    walk(dynamic_cast<const host::gpu::Object&>(*game::lk::gpuScene()->getLayer("back")->content()));
    return found;
}

// Tells a picture from a flat colour: an Image is a special kind of Quad, and for a plain Quad the
// cast gives null.
bool isWallpaper(const host::gpu::Quad* quad) { return dynamic_cast<const host::gpu::Image*>(quad) != nullptr; }

TEST_F(StartUp, TheCakeShopHasWallpaperBehindItsScreensAndBeigeBehindTheBoard) {
    options.launch.settings["skin"] = "cake";
    startOnMap();
    ASSERT_THAT(backdrop(), ElementsAre(testing::Truly(isWallpaper)));

    game::blob().setSelectedLevel("2");
    game::user().run<game::GotoGame>();
    awaitScreen("GameScreen");
    // Lets the change of screen reach the GPU layer before it is read.
    game().frames(2);
    ASSERT_THAT(backdrop(), ElementsAre(testing::Not(testing::Truly(isWallpaper))));
    EXPECT_EQ(backdrop()[0]->color(), game::Skin::BEIGE_TEXT_COLOR);

    game::user().changeScreen<game::MapScreen>();
    game().frames(2);
    const auto wallpaper = backdrop();
    ASSERT_THAT(wallpaper, ElementsAre(testing::Truly(isWallpaper)));
    game::user().changeScreen<game::MainScreen>();
    game().frames(2);
    // Compares addresses: an equal picture that had been built anew would fail here.
    EXPECT_EQ(backdrop(), wallpaper) << "the same wallpaper goes on drifting";
}

struct BadFile {
    const char* path;
    /// Null for a missing file.
    const char* content;
    const char* notice;
    /// Or else the shipped file, with this text put in the place of `content`.
    const char* replacement = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadFile.
// Without it, a failing case would be shown as raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.path << ": " << file.notice; }

// Joins the plain fixture with a parameter, so that the helpers of StartUp serve here too.
class BadStartUpFile : public StartUp, public testing::WithParamInterface<BadFile> {};

TEST_P(BadStartUpFile, IsNamedInANoticeThatStays) {
    const auto [path, content, notice, replacement] = GetParam();
    if (replacement) {
        std::string shipped;
        // With a NUL as the delimiter, getline reads the text file in one go, line breaks
        // included.
        std::getline(std::ifstream(HOARD_APP_DIR / std::filesystem::path(path)), shipped, '\0');
        const std::size_t at = shipped.find(content);
        // If the shipped file no longer holds the text, the case would damage nothing, so it stops
        // here. Only the first occurrence is replaced.
        ASSERT_NE(at, std::string::npos) << content;
        replaceAppFile(path, shipped.replace(at, std::strlen(content), replacement));
    } else {
        // A null pointer removes the file; other content is written in its place.
        content ? replaceAppFile(path, content) : removeAppFile(path);
    }
    launch();
    awaitText(notice);
    // The tap that closes a notice elsewhere must have no effect on this one.
    tapNotice();
    game().seconds(2);
    EXPECT_TRUE(showsText(notice));
    EXPECT_FALSE(showsText("Tap anywhere to skip"));
    EXPECT_THAT(game().takeErrors(), Contains(HasSubstr(notice)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStartUpFile,
    testing::Values(BadFile{"gamedata/maps.xml", nullptr, "maps.xml cannot be used: No such file"},
                    BadFile{"gamedata/maps.xml", "<maps/>", "maps.xml cannot be used: none of its maps has a level"},
                    BadFile{"gamedata/tiles.xml", "<tiles>\n<tile", "tiles.xml cannot be used: "},
                    BadFile{"gamedata/tiles.xml", "<tiles/>", "tiles.xml cannot be used: the tile 0 has no atlas"},
                    BadFile{"gamedata/tiles.xml", "<tile id=\"3\">",
                            "tiles.xml cannot be used: the tile 3 has no atlas for the skin \"dragon\"",
                            "<tile id=\"x3\">"},
                    BadFile{"gamedata/tiles.xml", "<foreground>tileIcon_red<",
                            "tiles.xml cannot be used: the tile 0 has no foreground", "<foreground><"},
                    BadFile{"gamedata/tiles.xml", "tileBack_blank",
                            "tiles.xml cannot be used: the tile 99 shows \"tileBack_blnk\", which the atlas \"game\"",
                            "tileBack_blnk"},
                    BadFile{"en/vocab_dragon.xml", "<html/>", "vocab_dragon.xml cannot be used: its root element"},
                    BadFile{"textures/pipeline.xml", "", "pipeline.xml cannot be used: "},
                    BadFile{"textures/library-dragon.xml", nullptr, "library-dragon.xml cannot be used: "}));

TEST_F(StartUp, BadMapsAreNamedAndDoNotStopTheOthers) {
    // A map is read from "map" + id + ".xml", so the third id would lead out of the maps folder.
    // It is refused and not listed.
    replaceAppFile("gamedata/maps.xml", R"(<maps><map id="1"/><map id="2"/><map id="s/../../tiles"/></maps>)");
    replaceAppFile("gamedata/maps/map2.xml", "<map><level");
    launchToTitle();
    EXPECT_TRUE(showsText("maps/map2.xml cannot be used"));
    EXPECT_TRUE(showsText("the map id \"s/../../tiles\""));
    EXPECT_THAT(game::data().mapIDs(), ElementsAre("1", "2"));
    // These come from map 1 alone: map 2 keeps its place among the maps although its file is cut
    // short.
    EXPECT_EQ(game::data().levelIDs().size(), 8U);
    EXPECT_THAT(game().takeErrors(), IsSupersetOf({HasSubstr("[Data] maps.xml: the map id"),
                                                   HasSubstr("[Data] maps/map2.xml cannot be used")}));

    tapNotice();
    tap("mainPlayClicked");
    awaitScreen("MapScreen");
}

TEST_F(StartUp, RefreshRebuildsTheLevelsFromTheFilesAsTheyAreNow) {
    replaceAppFile("gamedata/maps.xml", R"(<maps><map id="1"/></maps>)");
    launchToTitle();
    // Replaced after the launch, so the new levels can appear only if the command reads the file
    // again.
    replaceAppFile("gamedata/maps/map1.xml", R"(<map><level id="10"/><level id="9"><tile_types>0,1</tile_types>
        <objectives><objective tile_type="1"/><objective tile_type="4"/></objectives></level></map>)");
    game::lkCommandManager::performCommand("refresh");
    game().frames(5);
    // The order is by number. The file names 10 first, and sorting as text would put "10" first
    // too.
    EXPECT_THAT(game::data().levelIDs(), ElementsAre("9", "10"));
    EXPECT_FALSE(game::data().level("1"));
    // Level 9 has tiles 0 and 1. Its objective for 1 is fine, and the one for 4 is reported.
    EXPECT_THAT(game().takeErrors(), ElementsAre(HasSubstr("Goal color unavailable in Level: 9 , color: 4")));
}

class Designer : public StartUp {
protected:
    Designer() {
        // The keys are the addresses as the game asks for them. Uid 7 and the path tagged "wip"
        // fill the template host/u/{0}/{1}/ to give host/u/7/new/.
        const std::map<std::string, std::string> files{
            {"list", R"(<d><designer id="ann"><uid>7</uid><path tag="wip">new</path></designer></d>)"},
            {"host/u/7/new/maps.xml", R"(<maps><map id="1"/></maps>)"},
            {"host/u/7/new/grid_layouts.xml", "<layouts/>"},
            {"host/u/7/new/maps/map1.xml", R"(<map><level id="1"/></map>)"}};
        // The handler keeps its own copy of the files, because it answers requests after this
        // constructor has returned.
        server.Get("/fetch", [files](const httplib::Request& request, httplib::Response& response) {
            const auto file = files.find(request.get_param_value("url"));
            if (file != files.end()) return response.set_content(file->second, "text/xml");
            response.status = 404;
        });
        listening.emplace(server);
        // The prefix ends in "url=", so the address wanted follows as the value of that parameter,
        // which is what the handler looks up.
        options.launch.settings["redirectPrefix"] = "http://" + listening->place + "/fetch?url=";
        options.launch.settings["designerFolderTemplate"] = "host/u/{0}/{1}/";
        options.launch.parameters["tag"] = "wip";
    }
    void launchAs(const char* designer, const char* list) {
        options.launch.parameters["user"] = designer;
        options.launch.settings["designerListUrl"] = list;
        launchToTitle();
    }

    httplib::Server server;
    // Declared after the server and therefore destroyed before it. It is optional because it is
    // filled only when the handler has been registered.
    std::optional<support::Listening> listening;
};

TEST_F(Designer, GetsTheLevelsOfTheirOwnFolder) {
    launchAs("ann", "list");
    EXPECT_THAT(game::data().levelIDs(), ElementsAre("1"));
}

TEST_F(Designer, WhoCannotBeLookedUpGetsTheShippedLevelsAndIsToldSo) {
    // The three failures: a list without the designer, a list that the server answers with 404,
    // and a setting that names no list.
    const struct {
        const char* designer;
        const char* list;
        const char* notice;
    } cases[] = {
        {"bob", "list", "The level designer \"bob\" is not in level_designers.xml"},
        {"ann", "gone", "level_designers.xml cannot be used: "},
        {"ann", "", "level_designers.xml cannot be used: the setting \"designerListUrl\" is empty"},
    };
    for (const auto& [designer, list, notice] : cases) {
        launchAs(designer, list);
        EXPECT_EQ(game::data().levelIDs().size(), 96U) << designer << " in " << list;
        EXPECT_TRUE(showsText(notice)) << notice;
        EXPECT_TRUE(showsText("The shipped levels are played instead.")) << notice;
        EXPECT_THAT(game().takeErrors(),
                    IsSupersetOf({HasSubstr(std::string("[Launcher] ") + notice), HasSubstr("Using default.")}));

        // The notice must not block the way to the map, where the round ends; the next one
        // launches anew.
        tapNotice();
        tap("mainPlayClicked");
        awaitScreen("MapScreen");
    }
}

} // namespace
