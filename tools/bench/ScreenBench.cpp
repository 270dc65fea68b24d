#include <algorithm>
#include <functional>
#include <span>

#include "bench/GameBench.h"
#include "bench/LoadWatch.h"
#include "bench/TimedSession.h"
#include "drive/Player.h"
#include "host/gpu/Display.h"
#include "host/runtime/Input.h"

namespace bench {
namespace {

/// Keeps the slowest frame of each stretch of a run.
class SlowestFrames {
public:
    explicit SlowestFrames(TimedSession& game) : _game(game) {
        game.onFrame = [this](FrameTime time) { note(time); };
    }
    SlowestFrames(const SlowestFrames&) = delete;
    SlowestFrames& operator=(const SlowestFrames&) = delete;
    ~SlowestFrames() { _game.onFrame = nullptr; }

    /// Counts the frames from now on under that name; an empty one counts none. A still picture hides how late a
    /// frame is, so that `whileMoving` counts only the frames whose picture differs from the one before.
    void begin(std::string name, bool whileMoving = false) {
        _name = std::move(name);
        _whileMoving = whileMoving;
    }

    host::Record whole, own;

private:
    void note(FrameTime time) {
        if (_name.empty() || (_whileMoving && !moved())) return;
        whole[_name] = std::max(whole.get(_name).number(), time.wholeMs);
        own[_name] = std::max(own.get(_name).number(), time.ownMs);
    }

    /// Before the first frame the screen is all of one colour.
    bool moved() {
        host::Bitmap picture = _game.host().gpu().readBack();
        const std::span<const std::uint32_t> pixels = picture.pixels();
        const bool moved = _before.empty() ? std::ranges::adjacent_find(pixels, std::not_equal_to{}) != pixels.end()
                                           : !std::ranges::equal(pixels, _before.pixels());
        _before = std::move(picture);
        return moved;
    }

    TimedSession& _game;
    std::string _name;
    bool _whileMoving = false;
    host::Bitmap _before;
};

} // namespace

host::Record measureScreens(std::string_view skin) {
    constexpr double arrivalSeconds = 0.5;
    TimedSession game(skin, {.waitsForWork = false});
    const LoadWatch& loadWatch = lumenkit::lk::create<LoadWatch>();
    SlowestFrames slowest(game);
    const auto arrive = [&](std::string_view screen) {
        game.awaitScreen(screen);
        game.seconds(arrivalSeconds);
        game.setDepth(Depth::batches);
    };
    const auto change = [&](std::string name, std::string_view target, std::string_view screen) {
        game.await([&] { return game.findTarget(target).has_value(); }, target);
        game.seconds(2);
        game.setDepth(Depth::pixels);
        slowest.begin(std::move(name));
        game.awaitTap(target);
        arrive(screen);
    };

    slowest.begin("loading", true);
    game.await([&] { return loadWatch.completedAt.has_value(); }, "the intro");
    slowest.begin("intro");
    game.await([&] { return game.findTarget("mainPlayClicked").has_value(); }, "the menu");
    change("map", "mainPlayClicked", "MapScreen");
    change("mapPage", "gotoNextMap", "MapScreen");
    change("mapPage", "gotoPrevMap", "MapScreen");
    change("levelInfo", "levelNodeClicked", "LevelInfoScreen");
    change("level", "ButtonNavPlaySmall", "GameScreen");

    // The change to the results comes at the end of the win, with no tap of its own.
    slowest.begin("winning");
    drive::Player player(game, drive::Skill::skilled());
    while (player.awaitMove()) player.move();
    slowest.begin("results");
    game.awaitScreen("ResultsScreen");
    game.setDepth(Depth::pixels);
    arrive("ResultsScreen");
    change("nextLevelInfo", "ButtonNavNext", "LevelInfoScreen");
    // The map gives back what the level freed, and the next level takes memory from the system again.
    game.seconds(2);
    game.setDepth(Depth::pixels);
    slowest.begin("mapAgain");
    game.key(host::key::back);
    arrive("MapScreen");
    change("levelInfoAgain", "levelNodeClicked", "LevelInfoScreen");
    change("levelAgain", "ButtonNavPlaySmall", "GameScreen");
    return {{"slowestMs", slowest.whole}, {"slowestOwnMs", slowest.own}};
}

} // namespace bench
