#pragma once

#include "game/Namespace.h"

namespace game {
class GridTile;
struct LevelObjective;
} // namespace game

/// Arming, firing and putting away a powerup.
namespace game::msg {

inline constexpr Message<> startPowerup{"startPowerup"};
/// Fires an armed board powerup.
inline constexpr Message<GridTile&> triggerPowerup{"triggerPowerup"};
/// Fires the armed goal powerup.
inline constexpr Message<LevelObjective&> triggerGoalPowerup{"triggerGoalPowerup"};
inline constexpr Message<> deactivateUnusedPowerup{"deactivateUnusedPowerup"};

/// Goals can be tapped between these two.
inline constexpr Message<> activateGoalPowerupMode{"activateGoalPowerupMode"};
inline constexpr Message<> deactivateGoalPowerupMode{"deactivateGoalPowerupMode"};
/// Takes the armed powerup's hint away.
inline constexpr Message<> deactivatePowerupTutorial{"deactivatePowerupTutorial"};
/// The id of the powerup whose charges have changed.
inline constexpr Message<std::string_view> updateSpecificPowerupCharge{"updateSpecificPowerupCharge"};

} // namespace game::msg
