/*
 * Turns the command line into a measurement, prints its figures and reports missed limits. Its own
 * flags are taken out of the words before the benchmark library reads the rest. The framework's
 * benchmarks run through a reporter that collects times by name, which then become figures.
 * Figures go to standard output, while the table, errors and missed limits go to standard error,
 * so that the JSON can be piped on.
 */
#include <algorithm>
#include <iostream>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Figures.h"
#include "bench/GameFigures.h"
#include "host/runtime/Diagnostics.h"
#include "host/runtime/Json.h"

namespace {

/// Shows each benchmark's best repetition: the one least disturbed by the rest of the machine.
class BestTimes final : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // The library also reports aggregates such as the mean and median, which are no
        // repetitions.
        if (runs.front().run_type != Run::RT_Iteration) return;
        const Run& best = *std::ranges::min_element(runs, {}, &Run::GetAdjustedCPUTime);
        ConsoleReporter::ReportRuns({best});
        failed |= best.error_occurred;
        // Seconds for one iteration, whatever unit the table shows: 0.05 s over 1000 iterations is
        // stored as 0.00005.
        if (!best.error_occurred) times[best.benchmark_name()] = best.cpu_accumulated_time / best.iterations;
    }

    std::map<std::string, double> times;
    bool failed = false;
};

void printHelp() {
    fmt::print(
        "hoard-bench [--json] [--framework] [--only MEASURE:SKIN]\n"
        "  --json       prints only the figures, as one object\n"
        "  --framework  leaves out the game\n"
        "  --only       runs one measurement of the game alone: launch, play, growth, screens or memory,\n"
        "               in the skin dragon or cake, as in --only screens:cake\n");
    benchmark::PrintDefaultHelp();
}

/// The table of times goes to standard error.
host::Record measureFramework() {
    host::diagnostics().output = [](host::Severity severity, std::string_view line) {
        if (severity == host::Severity::error) fmt::print(stderr, "{}\n", line);
    };
    BestTimes reporter;
    reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A filter that matches nothing leaves the times empty, which must not pass for a result.
    if (reporter.failed || reporter.times.empty()) throw std::runtime_error("a benchmark failed, or none was run");
    return bench::figuresOf(reporter.times);
}

void printFigures(const host::Record& figures, const std::string& prefix = "") {
    for (const auto& [name, value] : figures) {
        if (value.isNumber()) fmt::print("{:>10.3f}  {}{}\n", value.number(), prefix, name);
        if (value.isText()) fmt::print("{:>10}  {}{}\n", value.text(), prefix, name);
    }
    // Nested records wait for a second pass, so that a level's own figures stay together. A number
    // "map" in a record "slowestMs" is printed as slowestMs.map.
    for (const auto& [name, value] : figures) {
        if (value.isRecord()) printFigures(value.record(), prefix + name + ".");
    }
}

} // namespace

int main(int argc, char** argv) try {
    // Ours come first, so that the caller's override them.
    std::vector<std::string> words{argv[0], "--benchmark_min_time=0.05", "--benchmark_repetitions=5",
                                   "--benchmark_enable_random_interleaving=true"};
    words.insert(words.end(), argv + 1, argv + argc);
    const bool json = std::erase(words, "--json") > 0;
    const bool frameworkOnly = std::erase(words, "--framework") > 0;
    std::string only;
    // A last --only without a value stays among the words, and the library's check for unknown
    // arguments then ends the run with 2.
    if (const auto flag = std::ranges::find(words, "--only"); flag != words.end() && flag + 1 != words.end()) {
        only = *(flag + 1);
        words.erase(flag, flag + 2);
    }
    std::vector<char*> arguments;
    arguments.reserve(words.size());
    // These pointers lead into the strings of words, which must not change while the library reads
    // the arguments.
    for (std::string& word : words) arguments.push_back(word.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data(), printHelp);
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

    // --only wins over --framework when both are given.
    const host::Record figures = !only.empty()   ? bench::measureOnly(only)
                                 : frameworkOnly ? measureFramework()
                                                 : bench::measureGame(measureFramework);
    if (json) {
        fmt::print("{}\n", host::toJson(figures));
    } else {
        printFigures(figures);
    }
    // A missed limit is only told; the exit code stays 0.
    for (const std::string& line : bench::missedLimits(figures)) fmt::print(stderr, "hoard-bench: {}\n", line);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "hoard-bench: {}\n", error.what());
    return 1;
}
