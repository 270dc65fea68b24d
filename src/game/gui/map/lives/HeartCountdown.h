#pragma once

#include <optional>
#include <string>

namespace game {

/// "29:05", or from an hour up "01:02:03". A time that has passed reads "00:00".
std::string countdownText(double ms);
/// The time to the next heart; none when no heart is due.
std::optional<std::string> nextHeartCountdown();

} // namespace game
