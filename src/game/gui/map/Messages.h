#pragma once

#include "game/Namespace.h"

namespace game::msg {

/// Asks for the page of that map id.
inline constexpr Message<std::string_view> changeMap{"changeMap"};
/// The camera has landed on the page.
inline constexpr Message<> mapChangeComplete{"mapChangeComplete"};
inline constexpr Message<> disableMapNav{"disableMapNav"};

} // namespace game::msg
