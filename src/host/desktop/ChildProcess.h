#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

/// Another program, started from a list of arguments and never through a shell. It may outlive this object.
class ChildProcess {
public:
    /// `capturedWithErrors` also takes what it writes to standard error.
    enum class Output { discarded, captured, capturedWithErrors };

    explicit ChildProcess(std::vector<std::string> arguments, Output output = Output::discarded);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool started() const { return _id > 0; }
    /// Nothing while it runs; -1 if it never started or a signal ended it.
    std::optional<int> exitCode();
    /// All that it has printed so far.
    const std::string& output();
    void interrupt();
    /// Ends it at once, with no chance to clean up.
    void kill();

private:
    int _id = 0;
    int _pipe = -1;
    std::optional<int> _exitCode;
    std::string _output;
};

} // namespace host
