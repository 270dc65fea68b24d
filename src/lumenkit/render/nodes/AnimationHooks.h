#pragma once

#include "lumenkit/core/Message.h"

/// What the animated nodes of both trees tell their creator, with the animation's name.
namespace lumenkit::hook {

inline constexpr Hook<std::string_view> onAnimationLoop{"onAnimationLoop"};
inline constexpr Hook<std::string_view> onAnimationEnd{"onAnimationEnd"};

} // namespace lumenkit::hook
