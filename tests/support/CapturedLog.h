#pragma once

#include <string>
#include <vector>

#include "host/runtime/Diagnostics.h"

namespace support {

/// Collects the host's error lines and uncaught errors for as long as it lives.
struct CapturedLog {
    CapturedLog() {
        host::diagnostics().output = [this](host::Severity severity, std::string_view line) {
            if (severity == host::Severity::error) errors.emplace_back(line);
        };
        host::diagnostics().uncaughtError = [this](const std::string& message) { uncaught.push_back(message); };
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { host::diagnostics() = {}; }

    std::vector<std::string> errors;
    std::vector<std::string> uncaught;
};

} // namespace support
