#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "bench/GameBench.h"
#include "bench/Measuring.h"
#include "bench/StagedApp.h"
#include "bench/TimedSession.h"
#include "drive/Player.h"
#include "host/gpu/Display.h"
#include "host/gpu/GlDrawing.h"
#include "host/gpu/GlProgram.h"
#include "host/gpu/GlSamplers.h"
#include "host/gpu/Page.h"

namespace bench {
namespace {

/// A level whose goals outlast its moves, played with quick drags that set off cascades.
class Bout {
public:
    Bout(std::string_view skin, std::string_view layout)
        : _app([&](int id, std::string& markup) {
              if (id == 2) markup = levelMarkup(layout);
          }),
          _game(skin, {.launch = {.parameters = {{"level", "2"}}, .appDir = _app.path()}}),
          _player(_game, {.foresight = {.longestDrag = 6, .breadth = 12, .seesCascades = true}, .cellsPerSecond = 15}) {
        _game.setDepth(Depth::batches);
        _game.awaitScreen("GameScreen");
        _game.require(_player.awaitMove(), "the first move");
    }

    TimedSession& game() { return _game; }

    /// From the press until the board is at rest again.
    void playTurn() {
        _player.move();
        --_movesLeft;
        _game.require(_player.awaitMove(), "the next move");
    }
    /// A level may have no more moves than this, and one goal never falls, so the last move would end the level.
    bool spent() const { return _movesLeft <= 1; }

private:
    static std::string levelMarkup(std::string_view layout) {
        return fmt::format(R"(<grid_layout id="{}"/><tile_types>0,1,2,3,4</tile_types><scores>1,2,3</scores>{})",
                           layout, goalsMarkup(moves, 90, 6, "0,1,2"));
    }

    static constexpr int moves = 40;

    StagedApp _app;
    TimedSession _game;
    drive::Player _player;
    int _movesLeft = moves;
};

/// The least that the frame just drawn could cost: its batches are on the device already, and nothing is tinted.
class Floor {
public:
    Floor() = default;
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor() { _samplers.destroy(); }

    double drawMs(host::gpu::Display& display) {
        const host::gpu::Frame& frame = display.frame();
        const double began = nowMs();
        host::gpu::startFrame(frame);
        for (const host::gpu::Batch& batch : frame.batches) {
            if (batch.page) {
                // Uploading a page that is up to date only binds it.
                display.backend().upload(*batch.page);
                sample(*batch.page, batch.smoothing);
            }
            (batch.page ? _textured : _flat).use(frame.stage);
            host::gpu::drawPatches(batch, frame);
        }
        display.backend().finish();
        _samplers.release();
        return nowMs() - began;
    }

private:
    /// Each batch is read as it asks to be, which is part of drawing it rather than of the shader.
    void sample(const host::gpu::Page& page, host::gpu::Smoothing smoothing) {
        if (_samplers.available()) _samplers.use(page.options().mipMaps, page.options().repeat, smoothing);
    }

    host::gpu::GlSamplers _samplers{host::gpu::GlSampling::detected};
    host::gpu::GlProgram _textured{"texture2D(page, uv)"};
    host::gpu::GlProgram _flat{"tint"};
};

/// Counts the times that falling tiles have made new matches.
class CascadeCounter {
public:
    void look() {
        const std::string_view state = drive::logicState();
        if (state == _state) return;
        _state = state;
        if (state == "idle") _drops = 0;
        if (state == "dropping" && ++_drops > 1) ++cascades;
    }

    int cascades = 0;

private:
    std::string _state;
    int _drops = 0;
};

std::vector<double> ownTimes(std::string_view skin, std::string_view layout) {
    constexpr std::size_t frames = 2000;
    std::vector<double> times;
    // A bout whose moves are spent gives way to a new one. Its first turn, which paints the avatar's frames, is not
    // counted, as it comes once a level.
    std::optional<Bout> bout;
    while (times.size() < frames) {
        if (!bout || bout->spent()) {
            bout.reset();
            bout.emplace(skin, layout);
            bout->playTurn();
            bout->game().onFrame = [&](FrameTime time) { times.push_back(time.ownMs); };
        }
        bout->playTurn();
    }
    return times;
}

} // namespace

host::Record measurePlay(std::string_view skin) {
    constexpr std::size_t frames = 300;
    Bout bout(skin, "7x7");
    host::gpu::Display& display = bout.game().host().gpu();
    // The first turn paints the avatar's frames for all the others. It has the slowest frames, but is not typical.
    FrameTime slowest;
    int drawCalls = 0;
    const auto noteWorst = [&](FrameTime time) {
        slowest = {std::max(slowest.wholeMs, time.wholeMs), std::max(slowest.ownMs, time.ownMs)};
        drawCalls = std::max(drawCalls, display.drawCalls());
    };
    bout.game().setDepth(Depth::pixels);
    bout.game().frames(2);
    bout.game().onFrame = noteWorst;
    bout.playTurn();

    Floor floor;
    CascadeCounter counter;
    std::vector<double> whole, own, floors;
    bout.game().onFrame = [&](FrameTime time) {
        whole.push_back(time.wholeMs);
        // Frame by frame, so that whatever else the machine does weighs on both alike.
        floors.push_back(floor.drawMs(display));
        own.push_back(time.ownMs);
        noteWorst(time);
        counter.look();
    };
    while (whole.size() < frames || counter.cascades == 0) {
        bout.game().require(!bout.spent(), "enough moves for the frames");
        bout.playTurn();
    }

    return {{"frameToFloor", median(whole) / median(floors)},
            {"frameMs", median(whole)},
            {"frameOwnMs", median(own)},
            {"floorMs", median(floors)},
            {"drawCalls", drawCalls},
            {"cascades", counter.cascades},
            {"frames", static_cast<int>(whole.size())},
            {"slowestMs", host::Record{{"play", slowest.wholeMs}}},
            {"slowestOwnMs", host::Record{{"play", slowest.ownMs}}}};
}

host::Record measureGrowth(std::string_view skin) {
    const std::vector<double> small = ownTimes(skin, "4x4"), large = ownTimes(skin, "9x9");
    // The median misses the few frames that find matches, and the mean is diluted by work that no board changes.
    return {{"workGrowth", std::max(median(large) / median(small), mean(large) / mean(small))},
            {"ownMs4x4", mean(small)},
            {"ownMs9x9", mean(large)}};
}

} // namespace bench
