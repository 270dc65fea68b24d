/*
 * Sizes and places a bubble from the given bounds, then fits one text, or a text with a smaller
 * line under it, into shares of that size. The frame must be sized before addPanel, which reads
 * it.
 */
#include "game/gui/tutorials/widgets/TutorialSpeechBubble.h"

#include "game/gui/Layout.h"
#include "game/gui/TextFormats.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"

namespace game {

lkGpuTextFormat tutorialTextFormat() { return popupBody(Skin::BUYPOWERUPS_AMOUNT_TEXT_FORMAT, 48); }

void addPanel(lkWidget& widget, std::uint32_t color) {
    constexpr double radius = 10;
    const auto [width, height] = widget.frame().size();
    widget.create<lkGpuShapeNode>().drawRoundedRect(width, height, radius, color).attach();
}

void TutorialSpeechBubble::setup(std::string_view text, const Rect& bounds, std::string_view subText) {
    frame().setSize(bounds.width, bounds.height);
    setTransformPosition(bounds.x, bounds.y);
    addPanel(*this, Skin::BEIGE_TEXT_COLOR);

    const lkGpuTextFormat format = tutorialTextFormat();
    // For bounds of 320 by 240 the box is 256 by 192, or 256 by 168 with a sub-text.
    lkGpuTextNode& copy =
        addText(*this, {0.8 * bounds.width, (subText.empty() ? 0.8 : 0.7) * bounds.height}, text, format);
    if (subText.empty()) return centerIn(copy, frame());

    lkGpuTextNode& subCopy = addText(*this, {0.8 * bounds.width, 0.2 * bounds.height}, subText, format);
    subCopy.withSize(0.8 * copy.fontSize()).setHAlign(HAlign::center);
    centerAcross(copy, frame(), 0.1 * (bounds.height - copy.height()));
    centerAcross(subCopy, frame(), 0.94 * (bounds.height - subCopy.height()));
}

} // namespace game
