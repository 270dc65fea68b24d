#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace host {

enum class Severity { info, warning, error };

/// Where the host's messages go. Main thread only. An empty handler restores the default, standard error.
struct Diagnostics {
    /// Receives every line of the debug output channel.
    std::function<void(Severity, std::string_view)> output;
    /// Receives the text of every exception that escaped a callback.
    std::function<void(const std::string&)> uncaughtError;
};

Diagnostics& diagnostics();

void print(Severity severity, std::string_view line);
/// Prints an error line in the app's log format, naming the part of the host that failed.
void printError(std::string_view source, std::string_view message);
void reportUncaught(const std::string& message);

/// Runs a callback so that an exception ends it alone, and not the frame.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        reportUncaught(error.what());
    } catch (...) {
        reportUncaught("unknown exception");
    }
}

} // namespace host
