/*
 * Picks text formats by skin: the cake skin uses a format of its own, given by the caller or
 * resized here, while the dragon skin builds on shared constants.
 */
#include "game/gui/TextFormats.h"

namespace game {
namespace {

lkGpuTextFormat playtime(int fontSize, std::uint32_t color) {
    lkGpuTextFormat format = atSize(Skin::DRAGON_PLAYTIME, fontSize);
    format.color = color;
    return format;
}

} // namespace

lkGpuTextFormat inkText(int fontSize) { return playtime(fontSize, Skin::DRAGON_INK_COLOR); }

// In the cake skin this returns the caller's own argument by reference, so that argument must
// outlive the result.
const lkGpuTextFormat& popupTitle(const lkGpuTextFormat& cake) {
    return isCakeSkin() ? cake : Skin::DRAGON_POPUP_TITLE;
}

lkGpuTextFormat popupBody(const lkGpuTextFormat& cake, int dragonSize) {
    return isCakeSkin() ? cake : inkText(dragonSize);
}

lkGpuTextFormat badgeText(int cakeSize, int dragonSize) {
    constexpr std::uint32_t silver = 0xD1D2D4;
    return isCakeSkin() ? atSize(Skin::POWERUP_LABEL_TEXT_FORMAT, cakeSize) : playtime(dragonSize, silver);
}

lkGpuTextFormat atSize(lkGpuTextFormat format, int fontSize) {
    format.fontSize = fontSize;
    return format;
}

} // namespace game
