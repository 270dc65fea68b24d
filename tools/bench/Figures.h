#pragma once

#include <map>
#include <string>

#include "host/runtime/Value.h"

namespace bench {

/// Declares a named figure: the time of one benchmark over that of another in the same run, which says the same on
/// a fast machine as on a slow one. The benchmarks are named as the table shows them, such as "shout/10/0".
struct Ratio {
    Ratio(std::string name, std::string measured, std::string baseline);
};

/// Every figure whose benchmarks both have a time.
host::Record figuresOf(const std::map<std::string, double>& times);

} // namespace bench
