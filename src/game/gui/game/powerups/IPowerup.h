#pragma once

#include "game/Game.h"
#include "game/models/MatchInfo.h"

namespace game {

// A powerup that has fired hands control back to the rules engine with exactly one of these.
namespace msg {
inline constexpr Message<> endPowerupWithSearch{"endPowerupWithSearch"};
inline constexpr Message<const std::vector<MatchInfo>&> endPowerupWithCustomMatches{"endPowerupWithCustomMatches"};
inline constexpr Message<LevelObjective&> clearGoalPowerup{"clearGoalPowerup"};
} // namespace msg

/// Armed from its creation; it acts once and then releases itself.
class IPowerup : public lkObject, public IListener {};

} // namespace game
