/*
 * Runs chosen readers against damaged copies of their sample data and counts the cases that throw.
 * main copies the app into a scratch folder and passes that copy to each reader's maker; fuzz then
 * draws the sample, its damage and the reader's seed from dice seeded with the case number, so
 * --first N with --cases 1 repeats case N. An exception is counted and the run goes on, whereas a
 * crash or the alarm ends the program and leaves the case in last-case.
 */
#include <chrono>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "faults/Mutator.h"
#include "faults/Reader.h"
#include "host/runtime/BuildSettings.h"
#include "host/runtime/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A case that takes longer counts as a hang, and the alarm ends the program.
constexpr unsigned longestCaseSeconds = 60;

struct Plan {
    std::uint64_t first = 0;
    std::uint64_t cases = std::numeric_limits<std::uint64_t>::max();
    double seconds = 600;
};

/// Answers how many cases failed. A case is a function of its number.
int fuzz(const std::string& name, const faults::Reader& reader, const Plan& plan, const fs::path& scratch) {
    if (reader.samples.empty()) throw std::runtime_error(name + " has no samples");
    const Clock::time_point began = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    int failures = 0;
    std::uint64_t done = 0;
    // The clock is read between cases, so a case begun at 599 of 600 seconds still runs to its
    // end.
    for (; done < plan.cases && elapsed() < plan.seconds; ++done) {
        const std::uint64_t number = plan.first + done;
        faults::Dice dice(number);
        faults::Sample sample = dice.pick(reader.samples);
        sample.bytes = faults::mutate(std::move(sample.bytes), dice);
        const std::string title = fmt::format("{} case {} ({})", name, number, sample.name);
        // This must come before the read: the temporary stream closes with the statement, so the
        // case is on file even if the reader takes the process down.
        std::ofstream(scratch / "last-case", std::ios::binary) << title << '\n' << sample.bytes;
        // A new alarm replaces the pending one, which gives each case its own 60 seconds.
        alarm(longestCaseSeconds);
        try {
            reader.read(sample, dice.bits());
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAILED {}: {}\n", title, error.what());
            if (plan.cases == 1) fmt::print(stderr, "{}\n", sample.bytes);
            ++failures;
        }
    }
    alarm(0);
    fmt::print(stderr, "{}: {} cases in {:.0f} s, {} failed\n", name, done, elapsed(), failures);
    return failures;
}

} // namespace

int main(int argc, char** argv) try {
    faults::Readers readers = faults::fileReaders();
    readers.merge(faults::liveReaders());

    Plan plan;
    std::vector<std::string> chosen;
    CLI::App options("Feeds each reader of outside data with damaged copies of good data.");
    options.add_option("readers", chosen, "All, if none is named")->check(CLI::IsMember(readers));
    options.add_option("--first", plan.first, "The number of the first case");
    options.add_option("--cases", plan.cases, "At most this many cases for each reader");
    options.add_option("--seconds", plan.seconds, "At most this long for each reader");
    CLI11_PARSE(options, argc, argv);

    const host::TempDir scratch;
    const fs::path app = scratch.path() / "app";
    fs::copy(fs::canonical(host::defaultAppDir()), app, fs::copy_options::recursive);
    fmt::print(stderr, "after a crash or a hang, see {}\n", (scratch.path() / "last-case").string());

    int failures = 0;
    for (const auto& [name, makeReader] : readers) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        failures += fuzz(name, makeReader(app), plan, scratch.path());
    }
    // An exit code keeps eight bits, so a plain count of 256 failures would read as success.
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "FAILED: {}\n", error.what());
    return 1;
}
