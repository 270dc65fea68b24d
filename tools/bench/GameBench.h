#pragma once

#include <string_view>

#include "host/runtime/Value.h"

/// Measurements of the real game in one skin, explained in docs/performance.md. Each needs a fresh process, and
/// throws when the game does not do what was to be measured.
namespace bench {

/// frameToFloor, drawCalls, and the slowest frames of play.
host::Record measurePlay(std::string_view skin);
/// workGrowth.
host::Record measureGrowth(std::string_view skin);
/// loadToDecode.
host::Record measureLaunch(std::string_view skin);
/// The slowest frames of the intro and of each screen change.
host::Record measureScreens(std::string_view skin);
/// peakMegabytes, and how memory grows over 200 levels.
host::Record measureMemory(std::string_view skin);

} // namespace bench
