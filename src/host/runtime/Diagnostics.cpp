#include "host/runtime/Diagnostics.h"

#include <cstdio>

#include <fmt/format.h>

namespace host {

Diagnostics& diagnostics() {
    static Diagnostics instance;
    return instance;
}

void print(Severity severity, std::string_view line) {
    if (diagnostics().output) return diagnostics().output(severity, line);
    // Unlike fmt::print this does not throw when standard error is closed or its disk is full.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void printError(std::string_view source, std::string_view message) {
    print(Severity::error, fmt::format("ERROR - [{}] {}", source, message));
}

void reportUncaught(const std::string& message) {
    // A handler that fails must not be asked to handle its own failure.
    static bool handling = false;
    if (handling || !diagnostics().uncaughtError) return print(Severity::error, "Uncaught Error: " + message);
    handling = true;
    guarded([&] { diagnostics().uncaughtError(message); });
    handling = false;
}

} // namespace host
