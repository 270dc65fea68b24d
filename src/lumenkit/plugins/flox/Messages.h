#pragma once

#include "lumenkit/core/Messages.h"

namespace lumenkit::msg {

/// Keep the gains of the session's `localRecord`: the cloud's version takes its place.
inline constexpr Message<> floxPlayerStash{"floxPlayerStash"};
/// Carry what was kept into the session's `player`.
inline constexpr Message<> floxPlayerResolveConflicts{"floxPlayerResolveConflicts"};
inline constexpr Message<> floxLogout{"floxLogout"};
inline constexpr Message<> floxFriendsRefreshed{"floxFriendsRefreshed"};
inline constexpr Message<> supportRequest{"supportRequest"};

} // namespace lumenkit::msg
