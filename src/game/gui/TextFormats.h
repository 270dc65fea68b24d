#pragma once

#include "game/core/Skin.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

// The dragon skin letters all its sheets alike; the cake skin has a format for each.

/// The dragon skin's writing on parchment.
lkGpuTextFormat inkText(int fontSize = 48);
const lkGpuTextFormat& popupTitle(const lkGpuTextFormat& cake);
lkGpuTextFormat popupBody(const lkGpuTextFormat& cake, int dragonSize = 36);
/// A pale number on a dark badge or tab.
lkGpuTextFormat badgeText(int cakeSize, int dragonSize);

lkGpuTextFormat atSize(lkGpuTextFormat format, int fontSize);

} // namespace game
