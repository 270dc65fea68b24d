/*
 * Starts the development server from command-line options and the report key in the build
 * settings, then sleeps until a stop signal arrives. The server lives inside the try block, so
 * leaving the block shuts it down and a failed start ends with a message and exit code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/runtime/BuildSettings.h"
#include "services/server/Server.h"

namespace {

/// Blocked before any thread starts, so that only `sigwait` sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    services::ServerOptions options{.port = 8740, .dataDir = host::defaultDataDir() / "services"};
    std::filesystem::path settingsFile = HOARD_SETTINGS_FILE;

    CLI::App app("A development stand-in for the online services of Ember Hoard");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535));
    app.add_option("--listen", options.address, "The address to listen on");
    app.add_option("--data-dir", options.dataDir, "Holds the database, and the folder \"files\" that is served");
    app.add_option("--settings", settingsFile, "The game's build settings, for the event-report key");
    CLI11_PARSE(app, argc, argv);

    try {
        options.reportKey = host::readSettings(settingsFile).get("reportKey").text();
        // Threads inherit the signal mask of their creator, so this has to come before the server
        // is built.
        const sigset_t stopSignals = blockStopSignals();
        const services::Server server(options);
        fmt::print("Listening on {0}\nPlay with: ./play --services {0}\n", server.url());
        // Output to a pipe is buffered, and without the flush the address could stay unseen while
        // the program waits below.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hoard-services: {}\n", error.what());
        return 1;
    }
}
