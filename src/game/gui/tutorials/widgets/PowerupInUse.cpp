#include "game/gui/tutorials/widgets/PowerupInUse.h"

#include "game/core/Data.h"
#include "game/core/Skin.h"
#include "game/gui/Layout.h"
#include "game/gui/tutorials/BoardBounds.h"
#include "game/gui/tutorials/widgets/TutorialSpeechBubble.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/lkScene.h"

namespace game {

std::string powerupIcon(std::string_view powerupID) {
    return data().powerup(powerupID).child("texture").text() + (isCakeSkin() ? "" : "Up");
}

void ArmedPowerupHint::declare(Type<ArmedPowerupHint>& type) {
    type.listen(msg::deactivatePowerupTutorial, &ArmedPowerupHint::release);
}

void ArmedPowerupHint::onPreCreate() {
    attachToLayer("tut");
    setTransformScale(lk::scene().width() / Skin::DESIGN_WIDTH);
}

void PowerupInUse::setup(std::string_view powerupID) {
    constexpr double margin = 15;
    frame().setSize(400, 130);
    addPanel(*this);

    if (isCakeSkin()) centerDown(addPicture(*this, "powerup_btnUp"), frame(), margin);
    lkGpuSpriteNode& icon = addPicture(*this, powerupIcon(powerupID));
    centerDown(icon, frame(), margin);

    const double left = rightOf(icon) + 10;
    lkGpuTextNode& text = addText(*this, {frame().width() - left - margin, 104},
                                  copy(std::string(powerupID) + "_purchase_desc"), tutorialTextFormat());
    if (isDragonSkin()) text.withSize(32).setHAlign(HAlign::left);
    centerDown(text, frame(), left);

    // Out of the way of what the powerup is aimed at: over the board for a goal, else over the goals.
    const double scale = transformScale();
    setTransformX((lk::scene().width() - frame().width() * scale) / 2);
    setTransformY(powerupID == "powerup2" ? (lk::scene().height() - frame().height() * scale) / 2 : 140 * scale);
}

void PowerupInUseAlphaBackground::setup() {
    const Rect board = boardBoundsIn(*this);
    const std::uint32_t color = isCakeSkin() ? Skin::BROWN_DARK_TEXT_COLOR : Skin::DRAGON_CAVE_COLOR;
    create<lkGpuQuadNode>().setup(Skin::DESIGN_WIDTH, board.height + 1, color, 0.5).attach().setY(board.y);
}

} // namespace game
