/*
 * Keeps the declared ratios in one map, which is created on first use so that Ratio objects can
 * fill it during static initialisation, before figuresOf divides the times.
 */
#include "bench/Figures.h"

#include <cmath>

namespace bench {
namespace {

/// The measured benchmark and its baseline, by figure.
auto& ratios() {
    static std::map<std::string, std::pair<std::string, std::string>> all;
    return all;
}

} // namespace

Ratio::Ratio(std::string name, std::string measured, std::string baseline) {
    // A name declared twice keeps the later pair.
    ratios()[std::move(name)] = {std::move(measured), std::move(baseline)};
}

host::Record figuresOf(const std::map<std::string, double>& times) {
    host::Record figures;
    for (const auto& [name, benchmarks] : ratios()) {
        const auto& [measured, baseline] = benchmarks;
        if (!times.contains(measured) || !times.contains(baseline)) continue;
        figures[name] = std::round(times.at(measured) / times.at(baseline) * 1000) / 1000;
    }
    return figures;
}

} // namespace bench
