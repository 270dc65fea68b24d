#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/runtime/Host.h"

namespace host {

/// The options of every program that runs the game. A program may add its own before parsing.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    void addFlag(const std::string& name, bool& value, const std::string& help);
    void addOption(const std::string& name, std::uint64_t& value, const std::string& help);

    /// Nothing when the program should end with `exitCode`; the help or the error has then been printed.
    std::optional<Launch> parse(int argc, const char* const* argv);
    int exitCode() const { return _exitCode; }
    /// Why the settings could not be read, after a parse that answered nothing for that reason; else empty.
    const std::string& problem() const { return _problem; }

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
    int _exitCode = 0;
    std::string _problem;
};

} // namespace host
