/*
 * Runs the game in one session at a time, against a data folder that outlives restarts. Launching
 * ends the running session first, which checks its errors. The waiting steps run the game until a
 * condition holds, and throw through `require` if it never does.
 */
#include "support/GameFixture.h"

#include <fmt/format.h>

#include "host/runtime/Input.h"

namespace support {

namespace fs = std::filesystem;

GameFixture::GameFixture() { options.launch.dataDir = _folder.path() / "data"; }

GameFixture::~GameFixture() { quit(); }

void GameFixture::launch() {
    quit();
    _session.emplace(options);
}

void GameFixture::quit() {
    if (!_session) return;
    // Must come before the reset, as the errors go with the session. A second quit finds no
    // session and checks nothing.
    EXPECT_THAT(_session->takeErrors(), testing::IsEmpty());
    _session.reset();
}

void GameFixture::startLevel(std::string_view id) {
    options.launch.parameters["level"] = id;
    launch();
    // The options outlast the launch, so a later `launch` would otherwise open this level again.
    options.launch.parameters.erase("level");
    awaitScreen("GameScreen");
    require(drive::Player(game(), drive::Skill::skilled()).awaitMove(), "the first move");
}

void GameFixture::startOnMap() {
    launch();
    tap("mainPlayClicked");
    awaitScreen("MapScreen");
}

void GameFixture::removeAppFile(const fs::path& name) {
    // Only the first change builds the folder of links; later ones add to it, so several files can
    // differ at once.
    if (options.launch.appDir.empty()) {
        options.launch.appDir = _folder.path() / "app";
        // Made absolute, because a relative link target would be resolved from the link's own
        // folder.
        const fs::path shipped = fs::canonical(HOARD_APP_DIR);
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            if (entry.is_directory()) continue;
            const fs::path link = options.launch.appDir / entry.path().lexically_relative(shipped);
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry, link);
        }
    }
    fs::remove(options.launch.appDir / name);
}

void GameFixture::replaceAppFile(const fs::path& name, std::string_view content) {
    // The link has to go first: opening it for writing would reach the shipped file.
    removeAppFile(name);
    _folder.write("app" / name, content);
}

void GameFixture::replaceLevelTwo(std::string_view markup) {
    const fs::path name = "gamedata/maps/map1.xml";
    std::string map;
    std::getline(std::ifstream(HOARD_APP_DIR / name), map, '\0');
    // Just past the opening tag, so in `<level id="2" a="b">old</level>` only "old" is replaced.
    // The text comes from the shipped map, so a second call discards the first one's markup.
    const std::size_t begin = map.find('>', map.find("<level id=\"2\"")) + 1;
    replaceAppFile(name, map.replace(begin, map.find("</level>", begin) - begin, markup));
}

void GameFixture::require(bool happened, std::string_view what) {
    if (happened) return;
    throw std::runtime_error(fmt::format("waited in vain for {} on {}, which shows: {}", what, drive::currentScreen(),
                                         fmt::join(drive::texts(), " | ")));
}

void GameFixture::tap(std::string_view actionOrOwner) {
    require(game().tap(actionOrOwner, 60), fmt::format("the target {}", actionOrOwner));
}

void GameFixture::awaitScreen(std::string_view className) {
    require(game().runUntil([&] { return drive::currentScreen() == className; }), className);
}

void GameFixture::awaitText(std::string_view part) {
    require(game().runUntil([&] { return showsText(part); }), fmt::format("the text \"{}\"", part));
}

void GameFixture::pressBack() {
    game().key(host::key::back);
    game().frames(3);
}

bool GameFixture::showsText(std::string_view part) {
    // The part must lie within a single text; words spread over two do not match.
    return std::ranges::any_of(drive::texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

} // namespace support
