#pragma once

#include <functional>

#include "host/runtime/Value.h"

namespace bench {

/// Measures both skins. Answers each skin's figures under its name, and at the top the worse of the two for those that
/// have a limit, along with what `alongside` answers. That must go by processor time, as it shares the machine.
host::Record measureGame(const std::function<host::Record()>& alongside);

/// One measurement alone, named as "screens:cake": one of launch, play, growth, screens, memory, and a skin.
/// Throws on a name that is neither.
host::Record measureOnly(std::string_view which);

/// A line for each figure that is over its limit.
std::vector<std::string> missedLimits(const host::Record& figures);

} // namespace bench
