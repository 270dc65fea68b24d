/*
 * Centres one picture on the bounds at 1.6 times their size, so a 100-unit tile gets a 160-unit
 * picture.
 */
#include "game/gui/tutorials/widgets/TutorialFrame.h"

#include "game/gui/Layout.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void TutorialFrame::setup(const Rect& bounds) {
    constexpr double withGlow = 1.6;
    lkGpuSpriteNode& whole = addPicture(*this, "tutorialBox").center();
    whole.setSize(withGlow * bounds.width, withGlow * bounds.height);
    whole.setPosition(bounds.center());
}

} // namespace game
