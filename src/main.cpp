#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "game/bmehd_android.h"
#include "host/desktop/DesktopHost.h"
#include "host/runtime/CommandLine.h"
#include "host/runtime/Heap.h"

int main(int argc, char** argv) {
    host::CommandLine commandLine("Ember Hoard: drag a tile, make a match, stop the goblins.");
    const std::optional<host::Launch> launch = commandLine.parse(argc, argv);
    if (!launch) return commandLine.exitCode();

    host::prepareHeap();
    try {
        host::DesktopHost host(*launch);
        const auto app = game::launch();
        host.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "emberhoard: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
