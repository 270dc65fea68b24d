/*
 * Reads the command line, prepares the heap, then builds the host and the game and runs them until
 * the host returns. An exception from any of these last steps ends in one handler, which reports
 * it and makes the exit code a failure.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "game/bmehd_android.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/MessageBox.h"
#include "host/runtime/CommandLine.h"
#include "host/runtime/Heap.h"

int main(int argc, char** argv) {
    // Started from the desktop, the player sees no standard error, so each reason to end also goes in a box.
    constexpr const char* cannotStart = "Ember Hoard can't start";
    host::CommandLine commandLine("Ember Hoard: drag a tile, make a match, stop the goblins.");
    const std::optional<host::Launch> launch = commandLine.parse(argc, argv);
    // No launch and no problem means a quiet end, with the parser's exit code.
    if (!launch) {
        if (!commandLine.problem().empty()) host::showMessageBox(cannotStart, commandLine.problem());
        return commandLine.exitCode();
    }

    host::prepareHeap();
    const char* ending = cannotStart;
    try {
        host::DesktopHost host(*launch);
        // Made after the host, so it is destroyed before it.
        const auto app = game::launch();
        ending = "Ember Hoard had to stop";
        host.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "emberhoard: {}\n", error.what());
        host::showMessageBox(ending, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
