#include "game/gui/tutorials/widgets/TutorialSpeechBubble.h"

#include "game/gui/Layout.h"
#include "game/gui/TextFormats.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"

namespace game {

lkGpuTextFormat tutorialTextFormat() { return popupBody(Skin::BUYPOWERUPS_AMOUNT_TEXT_FORMAT, 48); }

void addPanel(lkWidget& widget) {
    constexpr double radius = 10;
    constexpr double rim = 3;
    const auto [width, height] = widget.frame().size();
    // The rim sets the panel off from the pale parts of the goal strip behind it.
    auto& outline = widget.create<lkGpuShapeNode>();
    outline.drawRoundedRect(width + 2 * rim, height + 2 * rim, radius + rim, Skin::BROWN_DARK_TEXT_COLOR).attach();
    outline.setPosition(-rim, -rim);
    widget.create<lkGpuShapeNode>().drawRoundedRect(width, height, radius, Skin::BEIGE_TEXT_COLOR).attach();
}

void TutorialSpeechBubble::setup(std::string_view text, const Rect& bounds, std::string_view subText) {
    frame().setSize(bounds.width, bounds.height);
    setTransformPosition(bounds.x, bounds.y);
    addPanel(*this);

    const lkGpuTextFormat format = tutorialTextFormat();
    lkGpuTextNode& copy =
        addText(*this, {0.8 * bounds.width, (subText.empty() ? 0.8 : 0.7) * bounds.height}, text, format);
    if (subText.empty()) return centerIn(copy, frame());

    lkGpuTextNode& subCopy = addText(*this, {0.8 * bounds.width, 0.2 * bounds.height}, subText, format);
    subCopy.withSize(0.8 * copy.fontSize()).setHAlign(HAlign::center);
    centerAcross(copy, frame(), 0.1 * (bounds.height - copy.height()));
    centerAcross(subCopy, frame(), 0.94 * (bounds.height - subCopy.height()));
}

} // namespace game
