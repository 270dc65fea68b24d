#include <algorithm>
#include <iostream>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Figures.h"
#include "host/runtime/Diagnostics.h"
#include "host/runtime/Json.h"

namespace {

/// Shows each benchmark's best repetition: the one least disturbed by the rest of the machine.
class BestTimes final : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        if (runs.front().run_type != Run::RT_Iteration) return;
        const Run& best = *std::ranges::min_element(runs, {}, &Run::GetAdjustedCPUTime);
        ConsoleReporter::ReportRuns({best});
        failed |= best.error_occurred;
        if (!best.error_occurred) times[best.benchmark_name()] = best.cpu_accumulated_time / best.iterations;
    }

    std::map<std::string, double> times;
    bool failed = false;
};

void printHelp() {
    fmt::print("hoard-bench [--json]   --json prints only the figures, as one object; the table goes to stderr\n");
    benchmark::PrintDefaultHelp();
}

} // namespace

int main(int argc, char** argv) {
    // Ours come first, so that the caller's override them.
    std::vector<std::string> words{argv[0], "--benchmark_min_time=0.05", "--benchmark_repetitions=5",
                                   "--benchmark_enable_random_interleaving=true"};
    words.insert(words.end(), argv + 1, argv + argc);
    const bool json = std::erase(words, "--json") > 0;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data(), printHelp);
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

    host::diagnostics().output = [](host::Severity severity, std::string_view line) {
        if (severity == host::Severity::error) fmt::print(stderr, "{}\n", line);
    };
    BestTimes reporter;
    if (json) reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const host::Record figures = bench::figuresOf(reporter.times);
    if (json) {
        fmt::print("{}\n", host::toJson(figures));
    } else {
        for (const auto& [name, ratio] : figures) fmt::print("{:>10.3f}  {}\n", ratio.number(), name);
    }
    return reporter.failed || reporter.times.empty() ? 1 : 0;
}
