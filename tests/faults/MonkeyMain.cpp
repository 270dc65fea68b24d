#include <fmt/format.h>

#include "faults/Monkey.h"
#include "host/runtime/CommandLine.h"
#include "support/LocalServices.h"

namespace {

constexpr const char* reportKey = "monkeyreportkey00001";
constexpr int launchesPerRun = 2;

/// Every account gives and asks a heart of every other.
void makeFriends(const support::LocalServices& server) {
    std::vector<support::LocalServices::Account> accounts;
    for (const char* name : faults::accountNames) accounts.push_back(server.signUp(name));
    for (const auto& sender : accounts) {
        host::List others;
        for (const auto& account : accounts) {
            if (account.id != sender.id) others.emplace_back(account.id);
        }
        for (const char* kind : {"gift", "ask"}) {
            server.call("POST", "/graph/me/apprequests", host::Record{{"data", kind}, {"to", others}}, sender.token);
        }
    }
}

struct Plan {
    std::uint64_t inputs = 5000;
    bool trace = false;
    bool late = false;
};

struct Tally {
    long inputs = 0;
    long waysToMap = 0;
    double gameSeconds = 0;
    std::set<std::string> tapped;
};

/// One device, launched more than once. Of four seeds in a row, two have each skin and two are online.
void run(host::Launch launch, std::uint64_t seed, const Plan& plan, Tally& tally) {
    const host::TempDir device;
    launch.dataDir = device.path();
    if (!launch.settings.contains("skin")) launch.settings["skin"] = seed % 2 == 0 ? "dragon" : "cake";
    std::optional<support::LocalServices> server;
    if (seed / 2 % 2 == 1) {
        makeFriends(server.emplace(reportKey));
        host::layOver(launch.settings, server->settings());
        launch.settings["reportKey"] = reportKey;
    }

    faults::Dice dice(seed);
    if (dice.oneIn(3)) launch.stageSize = dice.pick<host::Size>({{640, 960}, {1080, 2340}, {1536, 2048}});
    for (int launches = 0; launches < launchesPerRun; ++launches) {
        drive::Session session({.launch = launch, .seed = dice.bits(), .waitsForWork = !plan.late}, plan.trace);
        faults::Monkey monkey(session, dice.bits(), plan.trace);
        if (launches == 0) monkey.inventHistory();
        while (monkey.inputs() < static_cast<long>(plan.inputs) / launchesPerRun && !session.host().quitting()) {
            if (dice.oneIn(250)) {
                monkey.findMap();
                ++tally.waysToMap;
            }
            monkey.act();
            monkey.check();
        }
        tally.inputs += monkey.inputs();
        tally.gameSeconds += session.elapsedSeconds();
        tally.tapped.insert(monkey.tapped().begin(), monkey.tapped().end());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 0, runs = 4;
    Plan plan;
    host::CommandLine commandLine("Feeds the game random input, and reports error lines and states with no way out.");
    commandLine.addOption("--seed", first, "The seed of the first run");
    commandLine.addOption("--runs", runs, "How many seeds to run");
    commandLine.addOption("--inputs", plan.inputs, "Inputs for each run");
    commandLine.addFlag("--trace", plan.trace, "Print every input among the log");
    commandLine.addFlag("--late", plan.late, "Let answers arrive in real time; such a run cannot be replayed");
    const std::optional<host::Launch> launch = commandLine.parse(argc, argv);
    if (!launch) return commandLine.exitCode();

    Tally tally;
    int failures = 0;
    for (std::uint64_t seed = first; seed < first + runs; ++seed) {
        // First, so that a crash is known by its seed.
        fmt::print(stderr, "seed {} ({} inputs so far)\n", seed, tally.inputs);
        try {
            run(*launch, seed, plan, tally);
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAILED seed {}: {}\n", seed, error.what());
            ++failures;
        }
    }
    fmt::print("tapped: {}\n", fmt::join(tally.tapped, " "));
    fmt::print("{} inputs, {:.0f} minutes of game time, {} ways to the map, {} of {} runs failed\n", tally.inputs,
               tally.gameSeconds / 60, tally.waysToMap, failures, runs);
    return failures == 0 ? 0 : 1;
}
