#pragma once

#include "lumenkit/core/Message.h"

/// What the animation nodes of both trees tell their creator. The first argument is the animation's name.
namespace lumenkit::hook {

/// With the frame shown. The name is empty when that frame has ended the animation.
inline constexpr Hook<std::string_view, int> onAnimationRender{"onAnimationRender"};
inline constexpr Hook<std::string_view> onAnimationLoop{"onAnimationLoop"};
inline constexpr Hook<std::string_view> onAnimationEnd{"onAnimationEnd"};
/// A looping animation has left through its outro.
inline constexpr Hook<std::string_view> onAnimationOut{"onAnimationOut"};

} // namespace lumenkit::hook
