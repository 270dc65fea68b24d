/*
 * Brings the app from its first objects to a ready title screen. onCreate builds the long-lived
 * objects and queues the states, and each state hands on by calling next, at once or when its
 * message comes. The data files are published as globals, which later steps read through data().
 * An unusable data file ends in fail without next, so the sequence halts there; trouble with the
 * designer list only falls back to the shipped levels.
 */
#include "game/core/Launcher.h"

#include <numeric>

#include "game/User.h"
#include "game/core/AmbientSound.h"
#include "game/core/Background.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/FacebookFriendsScore.h"
#include "game/core/ProblemNotice.h"
#include "game/core/Skin.h"
#include "game/core/SoundLibrary.h"
#include "game/core/Tutorial.h"
#include "game/core/Vocab.h"
#include "game/core/assets/AssetsPowerups.h"
#include "game/core/assets/TextureLoader.h"
#include "game/gui/game/TileColors.h"
#include "game/gui/main/MainScreen.h"
#include "host/runtime/Heap.h"
#include "host/runtime/Host.h"
#include "lumenkit/core/lkAssetLoader.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/chartboost/lkChartBoostPlugin.h"
#include "lumenkit/plugins/gpu/textures/lkGpuAnimationLibrary.h"

namespace game {

namespace msg {
constexpr Message<> normalDataLoaded{"normalDataLoaded"};
}

namespace {

// One XML document to load. The load id is also the name of the global it is published under, and
// root is the name its top element must have.
struct DataFile {
    std::string_view loadID;
    std::string_view root;
    std::string address;

    // "./gamedata/tiles.xml" gives "tiles.xml". Without a slash rfind answers npos, and npos + 1
    // wraps to 0, so "map_layouts.xml" stays whole.
    std::string name() const { return address.substr(address.rfind('/') + 1); }
};

// Built anew on each call, because override_xmlLoaded may still change levelDataPath after the app
// has started.
std::vector<DataFile> dataFiles() {
    const bool cake = isCakeSkin();
    // Without a skin there is no vocabulary and no cast to load.
    const auto skinned = [cake](const char* cakeFile, const char* dragonFile) {
        return cake ? cakeFile : isDragonSkin() ? dragonFile : "";
    };
    const std::string& levels = globals().levelDataPath;
    return {
        {"vocabXML", "vocab", skinned("./en/vocab_cake.xml", "./en/vocab_dragon.xml")},
        {"avatarsXML", "avatars", skinned("./gamedata/avatars.xml", "./gamedata/dragonAvatars.xml")},
        {"gridLayoutsXML", "layouts", levels + "grid_layouts.xml"},
        {"mapHeadersXML", "maps", levels + "maps.xml"},
        {"objectivesXML", "objectives", "./gamedata/objective_types.xml"},
        {"powerupsXML", "powerups", "./gamedata/powerups.xml"},
        {"tilesXML", "tiles", "./gamedata/tiles.xml"},
        {"mapLayoutsXML", "maps", "map_layouts.xml"},
    };
}

std::optional<DataFile> dataFile(std::string_view loadID) {
    for (const DataFile& file : dataFiles()) {
        if (file.loadID == loadID) return file;
    }
    return {};
}

constexpr std::string_view designerListID = "test";
// A designer who asked for their own levels must not take the shipped ones for theirs.
constexpr std::string_view playingShippedLevels = ". The shipped levels are played instead.";

// Fills the first {1} with the path of the wanted tag and the first {0} with the designer's uid:
// "levels/{0}/{1}" with uid 7 and path "new/" becomes "levels/7/new/". dataFiles appends bare file
// names, so the result must end where one can follow.
std::string designerFolder(const Xml& designer) {
    std::string folder = setting("designerFolderTemplate");
    const auto fill = [&](std::string_view slot, const std::string& text) {
        if (const std::size_t at = folder.find(slot); at != std::string::npos) folder.replace(at, slot.size(), text);
    };
    fill("{1}", designer.find("path", "tag", globals().designerTagOverride).text());
    fill("{0}", designer.child("uid").text());
    return setting("redirectPrefix") + folder;
}

/// Why the board could not draw some tile code in this skin, if it could not. The pictures themselves can only be
/// looked for once the textures are in.
std::optional<std::string> tileFault(bool lookForPictures) {
    // Colour codes run from 0 to tileColorCount - 1, so 6 colours would check 0 to 5. The empty
    // tile is added apart and needs only a background.
    std::vector<int> codes(tileColorCount);
    std::iota(codes.begin(), codes.end(), 0);
    codes.push_back(Globals::TILE_EMPTY);
    for (const int code : codes) {
        const Xml textures = data().tileTextures(code);
        const std::string atlas = textures.child("atlas").text();
        if (atlas.empty()) {
            return fmt::format("the tile {} has no atlas for the skin \"{}\"", code, globals().gameSkin());
        }
        std::vector<std::string_view> parts{"background"};
        if (code != Globals::TILE_EMPTY) parts.emplace_back("foreground");
        for (const std::string_view part : parts) {
            const std::string prefix = textures.child(part).text();
            if (prefix.empty()) return fmt::format("the tile {} has no {}", code, part);
            if (lookForPictures && !lkGpuAnimationLibrary::getAnimationSequenceFromAtlas(atlas, prefix)) {
                return fmt::format("the tile {} shows \"{}\", which the atlas \"{}\" lacks", code, prefix, atlas);
            }
        }
    }
    return {};
}

} // namespace

// A relayed message reaches the state that is running, and a state without a handler ignores it.
// So xmlLoaded is handled one way in override and another in loadingDataXML, and a message that
// comes before its state is lost to it.
void Launcher::declare(Type<Launcher>& type) {
    type.relay(msg::xmlLoaded);
    type.relay(msg::xmlLoadFailed);
    type.relay(msg::initialTexturesLoaded);
    type.relay(msg::normalDataLoaded);
    type.relay(msg::mapDataLoaded);
    type.relay(msg::secondaryTexturesLoaded);

    type.state("override")
        .onStart(&Launcher::override_onStart)
        .on(msg::xmlLoaded, &Launcher::override_xmlLoaded)
        .on(msg::xmlLoadFailed, &Launcher::override_xmlLoadFailed);
    type.state("loadingTexturesInitial")
        .onStart(&Launcher::loadingTexturesInitial_onStart)
        .on(msg::initialTexturesLoaded, &Launcher::advance);
    type.state("initialAssetsReady").onStart(&Launcher::initialAssetsReady_onStart);
    type.state("loadingDataXML")
        .onStart(&Launcher::loadingDataXML_onStart)
        .on(msg::xmlLoaded, &Launcher::loadingDataXML_xmlLoaded)
        .on(msg::xmlLoadFailed, &Launcher::loadingDataXML_xmlLoadFailed)
        .on(msg::normalDataLoaded, &Launcher::loadingDataXML_normalDataLoaded);
    type.state("loadingMapXML")
        .onStart(&Launcher::loadingMapXML_onStart)
        .on(msg::mapDataLoaded, &Launcher::loadingMapXML_mapDataLoaded);
    type.state("gameDataReady").onStart(&Launcher::gameDataReady_onStart);
    type.state("loadingTexturesAll")
        .onStart(&Launcher::loadingTexturesAll_onStart)
        .on(msg::secondaryTexturesLoaded, &Launcher::loadingTexturesAll_secondaryTexturesLoaded);
    type.state("loadingComplete").onStart(&Launcher::loadingComplete_onStart);
}

void Launcher::onCreate() {
    AssetsPowerups::link();
    create<Blob>();
    create<Data>();
    _textures = create<TextureLoader>();
    create<Skin>();
    create<User>();
    create<SoundLibrary>();
    create<AmbientSound>();

    // A level abandoned by closing the app costs no heart.
    if (blob().isLifeOnTheLine()) blob().setLifeOnTheLine(false);
    lk::load().cacheBust = true;
    globals().levelDataPath = "./gamedata/";
    // Comes before the loop because it may queue "override", which has to run first:
    // loadingDataXML builds its addresses from the path that override sets in place of the default
    // above.
    readLaunchParameters();

    for (const char* state : {"loadingTexturesInitial", "initialAssetsReady", "loadingDataXML", "loadingMapXML",
                              "gameDataReady", "loadingTexturesAll", "loadingComplete"}) {
        queue(state);
    }
    next();
}

// An empty parameter leaves its global as it was. Only "user" adds a state, and "tag" changes the
// level path only along with it, while "level" works with the shipped levels too.
void Launcher::readLaunchParameters() {
    const Record& parameters = host::Host::current().launchParameters();
    Globals& game = globals();
    if (const std::string& designer = parameters.get("user").text(); !designer.empty()) {
        game.designerUserOverride = designer;
        queue("override");
    }
    if (const std::string& tag = parameters.get("tag").text(); !tag.empty()) game.designerTagOverride = tag;
    if (const std::string& level = parameters.get("level").text(); !level.empty()) game.designerLevelOverride = level;
    log("LEVEL SET (", "Designer:", game.designerUserOverride, ", Tag:", game.designerTagOverride,
        ").  START AT:", game.designerLevelOverride.value_or("null"));
}

void Launcher::override_onStart() {
    const std::string& list = setting("designerListUrl");
    // Passing the list's own id gets through the handler's id check, so an empty setting shows a
    // notice and moves on just as a failed load does.
    if (list.empty()) return override_xmlLoadFailed(designerListID, "the setting \"designerListUrl\" is empty");
    lk::load().xml(setting("redirectPrefix") + list, designerListID);
}

void Launcher::override_xmlLoaded(std::string_view id, const Xml& designers) {
    if (id != designerListID) return;
    if (const Xml designer = designers.find("designer", "id", globals().designerUserOverride)) {
        globals().levelDataPath = designerFolder(designer);
        log("LEVEL SET ( PATH:", globals().levelDataPath, ")");
    } else {
        logError("Error with designer xml\n" + designers.toString());
        logError("Using default.");
        showProblem(*this, fmt::format("The level designer \"{}\" is not in level_designers.xml{}",
                                       globals().designerUserOverride, playingShippedLevels));
    }
    next();
}

void Launcher::override_xmlLoadFailed(std::string_view id, std::string_view reason) {
    if (id != designerListID) return;
    showProblem(*this, fmt::format("{}{}", unusable("level_designers.xml", reason), playingShippedLevels));
    logError("Using default.");
    next();
}

void Launcher::loadingTexturesInitial_onStart() {
    // The textures may have arrived while override was running, which does not handle
    // initialTexturesLoaded. Without this check the sequence would wait for a message already
    // gone.
    if (_textures->initialTexturesLoaded()) next();
}

void Launcher::initialAssetsReady_onStart() {
    for (const std::string_view place :
         {Globals::CHARTBOOST_AD_LOCATION_START_GAME, Globals::CHARTBOOST_AD_LOCATION_CLOSE_INBOX,
          Globals::CHARTBOOST_AD_LOCATION_CLOSE_INTRO, Globals::CHARTBOOST_AD_LOCATION_CLOSE_RESULTS}) {
        shout(msg::cacheAd, place);
    }
    user().initialAssetsReady();
    next();
}

// Files with an empty address, such as the skinned ones without a known skin, are left out. The
// completion message moves the sequence on, not any single file.
void Launcher::loadingDataXML_onStart() {
    for (const DataFile& file : dataFiles()) {
        if (!file.address.empty()) lk::load().xml(file.address, file.loadID);
    }
    lk::load().reportOnComplete(msg::normalDataLoaded);
}

void Launcher::loadingDataXML_xmlLoaded(std::string_view id, const Xml& document) {
    const std::optional<DataFile> file = dataFile(id);
    if (!file) return;
    // Well-formed XML can still be the wrong document: under "tilesXML" a root named "maps" is
    // refused and not published.
    if (document.name() != file->root) {
        return fail(unusable(file->name(), fmt::format("its root element is not <{}>", file->root)));
    }
    makeGlobal(id, document);
    if (id != "tilesXML") return;
    // The document is published first, because tileFault looks the tiles up through data(). The
    // pictures wait for loadingComplete_onStart, when the secondary textures are in.
    if (const auto fault = tileFault(false)) fail(unusable(file->name(), *fault));
}

void Launcher::loadingDataXML_xmlLoadFailed(std::string_view id, std::string_view reason) {
    if (const std::optional<DataFile> file = dataFile(id)) fail(unusable(file->name(), reason));
}

// One bad file does not keep the others from loading, so the completion message can still come;
// this test then holds the sequence.
void Launcher::loadingDataXML_normalDataLoaded() {
    if (!_failed) next();
}

void Launcher::loadingMapXML_onStart() { data().loadMapsData(); }

void Launcher::loadingMapXML_mapDataLoaded() {
    if (data().levelIDs().empty()) return fail(unusable("maps.xml", "none of its maps has a level"));
    next();
}

// Made here rather than in onCreate, so that the data documents are published and the levels known
// before any of the three is used.
void Launcher::gameDataReady_onStart() {
    create<Vocab>();
    create<Tutorial>();
    create<FacebookFriendsScore>();
    next();
}

// On a device that is not supported, the sequence ends here and the title screen says so.
void Launcher::loadingTexturesAll_onStart() {
    if (!lk::platform().notSupported()) _textures->loadSecondaryTextures();
}

// Moves on a frame later, so the work of loadingComplete does not run inside the shout that
// reports the textures.
void Launcher::loadingTexturesAll_secondaryTexturesLoaded() { delayF(1, &Launcher::advance); }

void Launcher::loadingComplete_onStart() {
    // A fault returns before both shouts, so neither fastStart nor loadComplete goes out with a
    // tile that cannot be drawn.
    if (const auto fault = tileFault(true)) return fail(unusable("tiles.xml", *fault));
    const Globals& game = globals();
    log("LEVEL SET (", "Designer:", game.designerUserOverride, ", Tag:", game.designerTagOverride,
        ", MAPS VERSION:", Data::document("mapHeadersXML").child("version").text(),
        ", FASTSTART:", game.designerLevelOverride.value_or("null"), ")");
    create<Background>();
    host::settleHeap();
    if (game.designerLevelOverride) shout(msg::fastStart);
    // A start level that was refused leaves the title screen up, and the game goes on as usual.
    if (lk::flow().isShowing<MainScreen>()) shout(msg::loadComplete);
}

// Records and shows the problem but stops neither the caller nor the queue, so a caller must
// return without calling next.
void Launcher::fail(std::string_view message) {
    _failed = true;
    lk::singleton<ProblemNotice>().addFatal(*this, message);
}

} // namespace game
