/*
 * Starts a program with posix_spawnp and follows it without ever waiting for it. Its input is
 * empty, and its output goes to /dev/null or into a pipe that is read on request. The exit code is
 * collected once and remembered, and both signals depend on it, so that no signal goes to a
 * process that has already been collected.
 */
#include "host/desktop/ChildProcess.h"

#include <array>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {

ChildProcess::ChildProcess(std::vector<std::string> arguments, Output output) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of the parameter, which must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::array<int, 2> ends{-1, -1};
    if (output != Output::discarded && pipe2(ends.data(), O_CLOEXEC) == 0) {
        _pipe = ends[0];
        // Lets output() return when the pipe is empty, instead of waiting for the program to print
        // more.
        fcntl(_pipe, F_SETFL, O_NONBLOCK);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (output == Output::capturedWithErrors) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }

    if (posix_spawnp(&_id, argv.front(), &actions, nullptr, argv.data(), environ) != 0) {
        _id = 0;
        // With an exit code already set, neither waitpid nor kill is called with id 0, which would
        // mean the whole process group.
        _exitCode = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy. While this one stayed open, the pipe would never report its end.
    if (ends[1] >= 0) close(ends[1]);
}

ChildProcess::~ChildProcess() {
    if (_pipe >= 0) close(_pipe);
}

std::optional<int> ChildProcess::exitCode() {
    // A child can be collected only once, and its id may then be used again, so a stored result
    // stops further calls.
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) != 0) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _exitCode;
}

const std::string& ChildProcess::output() {
    std::array<char, 256> chunk{};
    for (ssize_t size = 0; (size = read(_pipe, chunk.data(), chunk.size())) > 0;) _output.append(chunk.data(), size);
    return _output;
}

void ChildProcess::interrupt() {
    if (!exitCode()) ::kill(_id, SIGINT);
}

void ChildProcess::kill() {
    if (!exitCode()) ::kill(_id, SIGKILL);
}

} // namespace host
