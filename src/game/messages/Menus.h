#pragma once

#include "game/Namespace.h"

namespace lumenkit {
class lkAction;
}

/// Start-up, navigation, hearts and the inbox.
namespace game::msg {

inline constexpr Message<> removePreLauncher{"removePreLauncher"};
inline constexpr Message<> loadComplete{"loadComplete"};
/// Takes the place of "loadComplete" when the app was launched with a start level.
inline constexpr Message<> fastStart{"fastStart"};
inline constexpr Message<> introAnimationEnd{"introAnimationEnd"};
inline constexpr Message<> leavingMainScreen{"leavingMainScreen"};

/// After every change of screen; the new screen is the current one.
inline constexpr Message<> changingScreen{"changingScreen"};
/// The ad place that led to the ad screen.
inline constexpr Message<std::string_view> adScreenFrom{"adScreenFrom"};
/// What the back key does on this screen; pass `&action`.
inline constexpr Message<lkAction*> setBackAction{"setBackAction"};
/// What it does instead while a popup is open; without an action, nothing.
inline constexpr Message<lkAction*> setBackSubAction{"setBackSubAction"};

inline constexpr Message<> livesUpdated{"livesUpdated"};
inline constexpr Message<> newAvatarSelected{"newAvatarSelected"};
/// The moment, such as "first_pinch".
inline constexpr Message<std::string_view> rateAppOpportunity{"rateAppOpportunity"};

inline constexpr Message<> unreadMessageCountRefreshed{"unreadMessageCountRefreshed"};
/// Whether every message is checked.
inline constexpr Message<bool> inboxAllSelectedRefresh{"inboxAllSelectedRefresh"};
/// The connection popup was closed.
inline constexpr Message<> loginDismissed{"loginDismissed"};

} // namespace game::msg
