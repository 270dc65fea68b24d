#include "bench/GameBench.h"
#include "bench/Measuring.h"
#include "bench/StagedApp.h"
#include "bench/TimedSession.h"
#include "drive/Player.h"
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/gui/levelinfo/LevelInfoScreen.h"
#include "host/audio/Mixer.h"
#include "host/runtime/Input.h"

namespace bench {
namespace {

constexpr int levels = 200;
/// Drawing every frame would take ten minutes.
constexpr int framesPerPicture = 700;
constexpr int levelsPerPaintedOne = 25;

/// Every board as shipped, with goals that are met, or missed, in two moves.
void shorten(int id, std::string& markup) {
    if (!drive::Player::guidedDrags(std::to_string(id)).empty()) return;
    const std::string_view opening = "<tile_types>", closing = "</objectives>";
    const std::string tileTypes = markup.substr(markup.find(opening) + opening.size());
    const std::size_t begin = markup.find("<objectives");
    markup.replace(begin, markup.find(closing) + closing.size() - begin,
                   id % 2 == 0 ? goalsMarkup(2, 1, 1, tileTypes) : goalsMarkup(1, 3, 999, tileTypes));
}

/// From the map, and back to it.
void playLevel(TimedSession& session, const std::string& id) {
    game::blob().setSelectedLevel(id);
    game::blob().setSelectedMap(game::data().mapOfLevel(id).value());
    game::user().changeScreen<game::LevelInfoScreen>();
    session.seconds(1);
    session.awaitTap("ButtonNavPlaySmall");
    drive::Player player(session, {.foresight = {.longestDrag = 4, .breadth = 6}, .cellsPerSecond = 30});
    if (!player.playLevel().won) {
        session.seconds(1);
        session.awaitTap("giveupButtonClicked");
    }
    session.awaitScreen("ResultsScreen");
    session.await(
        [&] {
            session.seconds(0.5);
            if (drive::currentScreen() != "MapScreen") session.key(host::key::back);
            return drive::currentScreen() == "MapScreen";
        },
        "the map");
}

/// A heart comes back, and what has piled up because nobody listens is dropped.
void rest(TimedSession& session) {
    session.host().skipWallClock(30 * 60 * 1000);
    session.host().mixer().setSuspended(true);
    session.host().mixer().setSuspended(false);
    session.takeSounds();
    session.takeEvents();
}

/// From the second twenty levels to the last twenty.
double growthOf(const std::vector<double>& sizes) {
    return median({sizes.end() - 20, sizes.end()}) - median({sizes.begin() + 20, sizes.begin() + 40});
}

} // namespace

host::Record measureMemory(std::string_view skin) {
    const StagedApp app(shorten);
    TimedSession session(skin, {.launch = {.appDir = app.path()}});
    Depth between = Depth::batches;
    session.onFrame = [&, frame = 0](FrameTime) mutable {
        session.setDepth(++frame % framesPerPicture == 0 ? Depth::pixels : between);
    };
    session.seconds(2);
    session.tap({1, 1});
    session.awaitTap("mainPlayClicked");
    session.awaitScreen("MapScreen");

    std::vector<double> resident, heap;
    const auto ids = game::data().levelIDs();
    for (int level = 0; level < levels; ++level) {
        between = level % levelsPerPaintedOne == 0 ? Depth::batches : Depth::logic;
        playLevel(session, ids.at(level % ids.size()));
        rest(session);
        resident.push_back(residentMegabytes());
        heap.push_back(heapMegabytes());
    }
    // Freed room hides a leak from the resident size, and the heap's count does not see fragmentation.
    return {{"peakMegabytes", peakMegabytes()}, {"growthMegabytes", std::max(growthOf(resident), growthOf(heap))}};
}

} // namespace bench
