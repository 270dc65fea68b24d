/*
 * Runs the game's measurements in processes of their own and gathers their answers in one record.
 * Each measurement answers its figures under the skin's name, and merge folds these together,
 * rounding on the way. measureGame then lifts the worse value of each limited figure to the top,
 * which is where missedLimits looks. measureOnly runs one measurement and lifts nothing.
 */
#include "bench/GameFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "bench/GameBench.h"
#include "bench/Measuring.h"

namespace bench {
namespace {

using host::Record;

// measureGame also picks these two by index, so a third skin would be timed but get no memory or
// growth figures and no say in the worst.
constexpr std::array skins{"dragon", "cake"};

// Both skins must report every name listed here. Smaller is better for all of them, as the larger
// value counts as the worse.
constexpr std::pair<const char*, double> limits[] = {
    {"frameToFloor", 1.15}, {"hitchToFrame", 3},    {"drawCalls", 40},     {"workGrowth", 4},
    {"loadToDecode", 1},    {"peakMegabytes", 350}, {"growthMegabytes", 2}};

/// Rounds the numbers, and joins records of the same name.
void merge(Record& figures, const Record& more) {
    // Two answers {dragon: {a: 1}} and {dragon: {b: 2}} become {dragon: {a: 1, b: 2}}. A number
    // that is already there is replaced.
    for (const auto& [name, value] : more) {
        if (value.isRecord()) {
            Record inner = figures.get(name).record();
            merge(inner, value.record());
            figures[name] = inner;
        } else {
            figures[name] = std::round(value.number() * 1000) / 1000;
        }
    }
}

Apart start(Record (*measure)(std::string_view), const char* skin) {
    return Apart([=] { return Record{{skin, measure(skin)}}; });
}

Record middleLaunch(const char* skin) {
    std::array<Record, 3> launches;
    // Waiting for the result here makes the launches run one after another, so they do not slow
    // each other.
    for (Record& launch : launches) launch = start(measureLaunch, skin).result();
    std::ranges::sort(launches, {},
                      [&](const Record& launch) { return launch.get(skin).get("loadToDecode").number(); });
    // Of 0.8, 1.4 and 0.7 this is the launch with 0.8. Its whole record is kept, so that the times
    // in it belong to the same run as the ratio.
    return launches[1];
}

/// The slowest frame anywhere, in the game's own time, over a typical whole frame of play; and where it was.
void addHitch(Record& figures) {
    std::string slowest;
    double slowestMs = 0;
    for (const auto& [stretch, ownMs] : figures.get("slowestOwnMs").record()) {
        if (ownMs.number() > slowestMs) std::tie(slowest, slowestMs) = std::pair(stretch, ownMs.number());
    }
    figures["hitchToFrame"] = std::round(slowestMs / figures.get("frameMs").number() * 1000) / 1000;
    figures["hitchFrame"] = slowest;
}

} // namespace

Record measureGame(const std::function<Record()>& alongside) {
    Record figures;
    // What does not go by the clock can run all at once.
    for (Apart& running :
         std::array{start(measureMemory, skins[0]), start(measureMemory, skins[1]), start(measureGrowth, skins[0]),
                    start(measureGrowth, skins[1]), Apart(alongside)}) {
        merge(figures, running.result());
    }
    for (const char* skin : skins) {
        merge(figures, middleLaunch(skin));
        merge(figures, start(measurePlay, skin).result());
        merge(figures, start(measureScreens, skin).result());
        // Needs frameMs from the play measurement, so it comes after the merges.
        addHitch(figures[skin].editRecord());
    }
    for (const auto& [name, limit] : limits) {
        figures[name] = std::max(figures.get(skins[0]).get(name).number(), figures.get(skins[1]).get(name).number());
    }
    return figures;
}

Record measureOnly(std::string_view which) {
    struct Named {
        std::string_view name;
        Record (*measure)(std::string_view);
    };
    constexpr Named measures[] = {{"launch", measureLaunch},
                                  {"play", measurePlay},
                                  {"growth", measureGrowth},
                                  {"screens", measureScreens},
                                  {"memory", measureMemory}};
    const std::size_t colon = which.find(':');
    const std::string_view name = which.substr(0, colon);
    // Without a colon the skin matches neither known one, and the search below throws.
    const std::string_view skin = colon == std::string_view::npos ? "" : which.substr(colon + 1);
    const auto measure = std::ranges::find(measures, name, &Named::name);
    if (measure == std::end(measures) || std::ranges::find(skins, skin) == skins.end()) {
        throw std::runtime_error(fmt::format("no measurement is named {}", which));
    }
    Record figures;
    merge(figures, Apart([&] { return Record{{std::string(skin), measure->measure(skin)}}; }).result());
    return figures;
}

std::vector<std::string> missedLimits(const Record& figures) {
    std::vector<std::string> lines;
    for (const auto& [name, limit] : limits) {
        const double figure = figures.get(name).number();
        // A figure equal to its limit passes: 40 draw calls are fine, 41 give a line.
        if (figure > limit) lines.push_back(fmt::format("{} is {}, over its limit of {}", name, figure, limit));
    }
    return lines;
}

} // namespace bench
