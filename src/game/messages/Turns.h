#pragma once

#include "game/Namespace.h"

/// The course of a level, from its intro to its last bonus move.
namespace game::msg {

/// The goals walk in.
inline constexpr Message<> startIntro{"startIntro"};
inline constexpr Message<> allCharactersArrived{"allCharactersArrived"};
/// Play begins, and with it the level's tutorial.
inline constexpr Message<> introComplete{"introComplete"};

inline constexpr Message<> showTurnCounter{"showTurnCounter"};
inline constexpr Message<> hideTurnCounter{"hideTurnCounter"};
inline constexpr Message<> turnCountUpdated{"turnCountUpdated"};
inline constexpr Message<> updateScore{"updateScore"};
/// The tile type of a match in one of the avatar's colours.
inline constexpr Message<int> doAvatarBonusEffect{"doAvatarBonusEffect"};
inline constexpr Message<> turnEnded{"turnEnded"};
/// Goals are left, but no moves.
inline constexpr Message<> dontGiveUp{"dontGiveUp"};

/// Whether bonus moves follow.
inline constexpr Message<bool> victoryAchieved{"victoryAchieved"};
inline constexpr Message<> victoryBannerReady{"victoryBannerReady"};
inline constexpr Message<> firstFever{"firstFever"};
inline constexpr Message<> doFeverTime{"doFeverTime"};
inline constexpr Message<> shakeVictoryBanner{"shakeVictoryBanner"};
/// Achievement id, percent done.
inline constexpr Message<std::string_view, int> reportAchievement{"reportAchievement"};

} // namespace game::msg
