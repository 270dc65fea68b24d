#pragma once

#include "game/Namespace.h"

namespace game {
class DragonGoalWidget;
struct LevelObjective;
} // namespace game

/// Between the rules and the goal parade.
namespace game::msg {

/// Shows the rules engine's current match.
inline constexpr Message<> executeMatchOnGoals{"executeMatchOnGoals"};
inline constexpr Message<LevelObjective&> powerupExecuteMatchOnGoals{"powerupExecuteMatchOnGoals"};
/// The parade's answer to either.
inline constexpr Message<> matchExecutionComplete{"matchExecutionComplete"};

inline constexpr Message<LevelObjective&> resetShieldGoal{"resetShieldGoal"};
inline constexpr Message<> refreshGoalProgress{"refreshGoalProgress"};
inline constexpr Message<> newGoalOnScreen{"newGoalOnScreen"};
/// Target, number of shots, tile type.
inline constexpr Message<DragonGoalWidget&, int, int> avatarShootAt{"avatarShootAt"};

} // namespace game::msg
