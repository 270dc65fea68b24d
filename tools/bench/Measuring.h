#pragma once

#include <functional>
#include <vector>

#include "host/runtime/Value.h"

namespace bench {

/// Milliseconds on a steady clock.
double nowMs();
/// Milliseconds that this thread has run for.
double threadMs();

/// These throw on an empty list.
double median(std::vector<double> values);
double mean(const std::vector<double>& values);

/// Allocated and not yet freed, by the game or by any library.
double heapMegabytes();
double residentMegabytes();
double peakMegabytes();

/// A measurement in a process of its own, which starts as cold and as small as the game does.
/// The caller must not have started any thread.
class Apart {
public:
    explicit Apart(const std::function<host::Record()>& measure);
    Apart(const Apart&) = delete;
    Apart& operator=(const Apart&) = delete;
    ~Apart();

    /// Waits for it. Throws when it failed; the reason is on standard error.
    host::Record result();

private:
    int _process = 0;
    int _pipe = -1;
};

} // namespace bench
