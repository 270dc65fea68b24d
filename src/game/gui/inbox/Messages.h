#pragma once

#include "game/Namespace.h"

namespace game::msg {

/// Fetch the pending requests.
inline constexpr Message<> refreshInbox{"refreshInbox"};
/// Check all has changed every message.
inline constexpr Message<> refreshMessages{"refreshMessages"};
// Whether the list can be dragged.
inline constexpr Message<> enableMessageList{"enableMessageList"};
inline constexpr Message<> disableMessageList{"disableMessageList"};
/// The height of all rows, and that of the list.
inline constexpr Message<double, double> updateInboxScrollHeight{"updateInboxScrollHeight"};

} // namespace game::msg
