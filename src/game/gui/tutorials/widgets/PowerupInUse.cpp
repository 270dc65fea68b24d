/*
 * Builds what is shown while a powerup is armed: a text panel, and a dimming quad over the board.
 * Both share a base that puts them on the "tut" layer, scales them to the scene and releases them
 * on one message. The panel then replaces that scale with its own, while the quad depends on it.
 */
#include "game/gui/tutorials/widgets/PowerupInUse.h"

#include "game/core/Data.h"
#include "game/core/Skin.h"
#include "game/gui/Layout.h"
#include "game/gui/TextFormats.h"
#include "game/gui/tutorials/BoardBounds.h"
#include "game/gui/tutorials/widgets/TutorialSpeechBubble.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/lkScene.h"

namespace game {

std::string powerupIcon(std::string_view powerupID) {
    // The texture name is used as it is in the cake skin, and gets "Up" added in the others.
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
    constexpr Size panel{400, 130};
    constexpr double margin = 15;
    constexpr double copyHeight = 104;
    frame().setSize(panel.width, panel.height);
    addPanel(*this, isCakeSkin() ? Skin::BEIGE_TEXT_COLOR : Skin::DRAGON_BROWN_POPUP_COLOR);

    const std::string copyText = copy(std::string(powerupID) + "_purchase_desc");
    if (isCakeSkin()) {
        lkGpuSpriteNode& background = addPicture(*this, "powerup_btnUp");
        const Point corner{margin, (panel.height - heightOf(background)) / 2};
        background.setPosition(corner);
        // Added after the background and at the same corner, so the icon lies on top of it.
        addPicture(*this, powerupIcon(powerupID)).setPosition(corner);
        // The 30 is a margin on either side: with a background 100 wide, the text is 270 wide and
        // runs from 115 to 385 of the panel's 400.
        lkGpuTextNode& text = addText(*this, {panel.width - (widthOf(background) + 30), copyHeight}, copyText,
                                      Skin::BUYPOWERUPS_AMOUNT_TEXT_FORMAT);
        centerDown(text, frame(), widthOf(background) + margin);
    } else {
        lkGpuSpriteNode& icon = addPicture(*this, powerupIcon(powerupID));
        icon.setPosition(margin, (panel.height - heightOf(icon)) / 2 + 10);
        lkGpuTextNode& text = addText(*this, {panel.width - (widthOf(icon) + 30), copyHeight}, copyText, inkText(32));
        text.setHAlign(HAlign::left);
        centerDown(text, frame(), rightOf(icon) + 10);
    }

    // Over the goals, or over the board for the powerup that is aimed at a goal; shrunk only on a very narrow scene.
    const Size scene{lk::scene().width(), lk::scene().height()};
    const double scale = scene.width < panel.width ? scene.width / Skin::DESIGN_WIDTH : 1;
    const bool overBoard = powerupID == "powerup2";
    // The offsets below count the scaled size, so the panel stays centred. On a scene 1000 wide
    // the scale is 1 and x is (1000 - 400) / 2 = 300.
    setTransformScale(scale);
    setTransformX((scene.width - panel.width * scale) / 2);
    setTransformY(overBoard ? (scene.height - panel.height * scale) / 2 : (scale < 1 ? 100 * scale : 140));
}

void PowerupInUseAlphaBackground::setup() {
    const Rect board = boardBoundsIn(*this);
    const std::uint32_t color = isCakeSkin() ? Skin::BROWN_DARK_TEXT_COLOR : Skin::DRAGON_CAVE_COLOR;
    // DESIGN_WIDTH times the scale from onPreCreate is the full scene width. The board's bounds
    // are already in this widget's units.
    create<lkGpuQuadNode>().setup(Skin::DESIGN_WIDTH, board.height + 1, color, 0.5).attach().setY(board.y);
}

} // namespace game
