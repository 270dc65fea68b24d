/*
 * Works out how long the player still waits for a heart, as text for the map's header and the
 * no-more-hearts screen.
 */
#include "game/gui/map/lives/HeartCountdown.h"

#include "game/core/Blob.h"

namespace game {

std::string countdownText(double ms) {
    const int seconds = std::max(0, host::truncated(ms / 1000));
    // 3723000 ms make 3723 seconds: 3723 / 60 % 60 = 2 minutes and 3 seconds, so the whole reads
    // "01:02:03".
    const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? withinHour : fmt::format("{:02}:{}", seconds / 3600, withinHour);
}

std::optional<std::string> nextHeartCountdown() {
    const double due = blob().heartRefreshTime();
    // A negative refresh time counts as no heart being due.
    if (blob().lives() >= Globals::MAX_HEARTS || due < 0) return std::nullopt;
    return countdownText(due - lk::wallMs());
}

} // namespace game
