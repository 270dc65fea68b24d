#pragma once

#include <chrono>
#include <string>

#include "host/runtime/Clock.h"
#include "host/runtime/Host.h"

namespace host {

class SystemClock final : public Clock {
public:
    double elapsedMs() const override;
    double wallMs() const override;
    int timeZoneOffsetMinutes() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Needs the window to be open.
Device describeSystem();
/// True for an address on this computer, and for any other while some network is connected.
bool systemHasRouteTo(const std::string& url);

} // namespace host
