#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/desktop/ChildProcess.h"
#include "support/Waiting.h"

namespace support {

/// Sets, or with no value removes, an environment variable for a while.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        set(value);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { set(_old); }

private:
    void set(const std::optional<std::string>& value) { value ? setenv(_name, value->c_str(), 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};

/// An X server of our own, with nothing on it. It has only its built-in font, whatever fonts the machine has, so that
/// the toolkit's own message box gives way to the helper that the tests stand in for.
class VirtualScreen {
public:
    VirtualScreen() = default;
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen() {
        _server.interrupt();
        EXPECT_TRUE(eventually([&] { return _server.exitCode().has_value(); }));
    }

    std::string display() {
        EXPECT_TRUE(eventually([&] { return _server.output().ends_with('\n') || _server.exitCode(); }));
        return ":" + std::to_string(std::stoi(_server.output()));
    }

private:
    host::ChildProcess _server{
        {"Xvfb", "-displayfd", "1", "-noreset", "-fp", "built-ins", "-screen", "0", "1000x700x24"},
        host::ChildProcess::Output::captured};
};

} // namespace support
