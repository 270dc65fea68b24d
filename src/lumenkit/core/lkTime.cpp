/*
 * Drives the app's frame callbacks from one Loop that the static methods share. The stage's frame
 * signal calls onRender(), which measures the frame, emits the render list and, on every second
 * unpaused frame, calls onUpdate() for the update and late-update lists. Callbacks join through a
 * connection that the caller keeps, or through a keyed entry that is found again by owner and
 * method.
 */
#include "lumenkit/core/lkTime.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/lk.h"

namespace lumenkit {
namespace {

constexpr double frameRate = host::Host::frameRate;
constexpr double frameMs = 1000 / frameRate;
constexpr double longestRenderMs = 1000;
constexpr double longestUpdateMs = 2000;
constexpr int beforeOtherHandlers = 1;

// Holds the connection for a method of an object, so erasing the entry ends the callback.
struct Keyed {
    Life owner;
    MethodKey method;
    host::Connection connection;
};

struct Loop {
    void onRender() {
        const double now = lk::elapsedMs();
        renderDelta = now - std::exchange(lastRender, now);
        ++currentFrame;
        // Comes before the long-gap correction and the pause check, so the frame rate counts true
        // elapsed time and paused frames too.
        measureRate();
        // A gap of 1500 ms reaches the callbacks as one nominal frame, so motion does not leap.
        if (renderDelta > longestRenderMs) renderDelta = frameMs;
        // The render clock moves on during a pause but lastUpdate does not, so the first update
        // afterwards sees the whole pause as its gap.
        if (paused) return;

        lists[render].emit();
        // `half` begins true: the first unpaused frame updates, the second does not, the third
        // does.
        if (half) onUpdate();
        half = !half;
    }

    void onUpdate() {
        const double now = lk::elapsedMs();
        realDelta = now - std::exchange(lastUpdate, now);
        // An update normally spans two frames, hence the factor. realDelta keeps the uncorrected
        // gap.
        delta = realDelta > longestUpdateMs ? 2 * frameMs : realDelta;
        lists[update].emit();
        lists[lateUpdate].emit();
        // Pooling waits until both lists have been emitted, so it does not happen between two
        // callbacks of the tick.
        lkFactory::that().poolRecycledObjects();
    }

    void measureRate() {
        windowMs += renderDelta;
        ++windowFrames;
        if (windowMs <= lkTime::UPDATE_INTERVAL) return;
        // The exchanges also open the next window. For example, 450 frames in 15020 ms give 450 /
        // 15.02, about 30 frames a second.
        fps = std::exchange(windowFrames, 0) / (std::exchange(windowMs, 0) * 0.001);
        // `slow` stays set, so the platform is asked to reduce performance at most once.
        if (fps < frameRate / 2 && !std::exchange(slow, true)) lk::platform().reducePerformance();
    }

    // These indices must match the order of lkTime::List, whose values are cast to indices in
    // add() and remove().
    static constexpr int render = 0, update = 1, lateUpdate = 2;

    host::Connection frame;
    std::array<host::Signal<>, 3> lists;
    std::array<std::vector<Keyed>, 3> keyed;
    double lastRender = 0, lastUpdate = 0;
    double renderDelta = 0, delta = 0, realDelta = 0;
    double windowMs = 0, fps = 0;
    int windowFrames = 0;
    long currentFrame = 0;
    bool paused = false;
    bool half = true;
    bool slow = false;
};

Loop& loop() { return perApp<Loop>(); }

} // namespace

void lkTime::start() {
    reset();
    // Assigning replaces the connection of an earlier start, so the loop does not run twice a
    // frame.
    loop().frame = lk::stage().frame.connect([] { loop().onRender(); }, beforeOtherHandlers);
}

void lkTime::reset() {
    // Both clocks begin at the present, so time spent before this call does not show up as a long
    // first gap.
    loop().lastRender = loop().lastUpdate = lk::elapsedMs();
    loop().renderDelta = loop().delta = 0;
}

bool lkTime::paused() { return loop().paused; }
void lkTime::setPaused(bool paused) { loop().paused = paused; }

host::Connection lkTime::addRenderUpdate(std::function<void()> callback) {
    return loop().lists[Loop::render].connect(std::move(callback));
}
host::Connection lkTime::addUpdate(std::function<void()> callback) {
    return loop().lists[Loop::update].connect(std::move(callback));
}
host::Connection lkTime::addLateUpdate(std::function<void()> callback) {
    return loop().lists[Loop::lateUpdate].connect(std::move(callback));
}

void lkTime::add(List list, Life owner, MethodKey method, std::function<void()> callback) {
    const auto index = static_cast<std::size_t>(list);
    host::Connection connection = loop().lists[index].connect(std::move(callback));
    loop().keyed[index].push_back({owner, method, std::move(connection)});
}

void lkTime::remove(List list, Life owner, MethodKey method) {
    auto& keyed = loop().keyed[static_cast<std::size_t>(list)];
    // Finds the first match only, so a method added twice must be removed twice.
    const auto found =
        std::ranges::find_if(keyed, [&](const Keyed& entry) { return entry.owner == owner && entry.method == method; });
    if (found != keyed.end()) keyed.erase(found);
}

void lkTime::removeAllOf(Life owner) {
    for (auto& keyed : loop().keyed) {
        if (!keyed.empty()) std::erase_if(keyed, [&](const Keyed& entry) { return entry.owner == owner; });
    }
}

double lkTime::deltaT() { return loop().delta; }
double lkTime::renderDeltaT() { return loop().renderDelta; }
double lkTime::realDeltaT() { return loop().realDelta; }
double lkTime::instantDeltaT() { return lk::elapsedMs() - loop().lastUpdate; }
long lkTime::currentFrame() { return loop().currentFrame; }
double lkTime::fps() { return loop().fps; }

} // namespace lumenkit
