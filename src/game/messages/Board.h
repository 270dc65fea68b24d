#pragma once

#include "game/Namespace.h"

/// The board, and what the tutorials do to it.
namespace game::msg {

inline constexpr Message<> gameGridInitialized{"gameGridInitialized"};
/// The match finder is done with its marks on the tiles.
inline constexpr Message<> clearTouches{"clearTouches"};

inline constexpr Message<bool> tileTutorialMode{"tileTutorialMode"};
inline constexpr Message<> tutorialOverrideClear{"tutorialOverrideClear"};
inline constexpr Message<> tileShowGreyout{"tileShowGreyout"};
inline constexpr Message<> tileHideGreyout{"tileHideGreyout"};
/// The move that a tutorial held may now be judged.
inline constexpr Message<> continueAfterFrozen{"continueAfterFrozen"};

} // namespace game::msg
