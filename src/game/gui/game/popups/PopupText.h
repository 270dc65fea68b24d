#pragma once

#include "game/core/Skin.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

// The dragon skin letters all its sheets alike; the cake skin has a format for each.

inline const lkGpuTextFormat& popupTitle(const lkGpuTextFormat& cake) {
    return isCakeSkin() ? cake : Skin::DRAGON_POPUP_TITLE;
}

inline lkGpuTextFormat popupBody(const lkGpuTextFormat& cake) {
    if (isCakeSkin()) return cake;
    lkGpuTextFormat format = Skin::DRAGON_PLAYTIME;
    format.color = Skin::DRAGON_INK_COLOR;
    format.fontSize = 36;
    return format;
}

} // namespace game
