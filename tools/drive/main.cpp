/*
 * Drives one game session from standard input: each line is run as a command and answered with a
 * line of JSON on standard output. The log is echoed to standard error, which keeps it apart from
 * the answers.
 */
#include <iostream>

#include "drive/Commands.h"
#include "host/runtime/CommandLine.h"
#include "host/runtime/Json.h"

int main(int argc, char** argv) try {
    host::HeadlessOptions options;
    bool noDraw = false;
    bool late = false;
    host::CommandLine commandLine("Runs the game without a window: one command a line in, one line of JSON out.");
    commandLine.addOption("--seed", options.seed, "The seed of the random source");
    commandLine.addFlag("--no-draw", noDraw, "Leave out drawing, and the decoding of pictures and sound");
    commandLine.addFlag("--late", late, "Let loads and answers arrive in real time, as in the game; no run repeats");
    std::optional<host::Launch> launch = commandLine.parse(argc, argv);
    if (!launch) return commandLine.exitCode();
    options.launch = std::move(*launch);
    options.draws = !noDraw;
    options.waitsForWork = !late;

    drive::Session session(std::move(options), true);
    // Quitting is checked before the read, so that the program does not wait for another line
    // after the game has ended.
    for (std::string line; !session.host().quitting() && std::getline(std::cin, line);) {
        // Flushes each answer, since a caller on a pipe may wait for it before sending more.
        std::cout << host::toJson(drive::runCommand(session, line)) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "hoard-drive: " << error.what() << '\n';
    return 1;
}
