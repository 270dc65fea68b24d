/*
 * Draws one level of a map page and makes it pressable. onCreate builds the parts common to both
 * looks, then setup reads the id and picks the open or the locked one. On a press,
 * levelNodeClicked writes the id into the action's info, where LevelNodeClickHandler looks for it.
 */
#include "game/gui/map/LevelNodeWidget.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "game/gui/buttons/PressSound.h"
#include "game/gui/map/LevelNodeClickHandler.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {
namespace {

/// Frames 0 to 3 are an open level's stars.
constexpr std::string_view states = "stageState";

struct Look {
    int lockedFrame;
    // Held by reference, so the format must outlive the Look.
    const lkGpuTextFormat& label;
    /// On the open icon's number plate.
    Point labelMiddle;
};

Look look() { return isCakeSkin() ? Look{6, Skin::LEVEL_TEXT_FORMAT, {50, 69}} : Look{7, Skin::DRAGON_VIVE, {42, 92}}; }

} // namespace

void LevelNodeWidget::declare(Type<LevelNodeWidget>& type) {
    type.action("levelNodeClicked", &LevelNodeWidget::levelNodeClicked);
}

void LevelNodeWidget::onCreate() {
    frame().setSize(100, 138);
    // With the pivot in the middle, positions refer to the node's centre and bounce swells evenly
    // about it.
    gpuTransform().setPivot(frame().center().x, frame().center().y);
    _icon = create<lkGpuAnimatedSpriteNode>();
    _icon->addAnimationUsingTexturesFromLibraryAtlas("map", states);
    _icon->gotoAndStop(states).attach();
    centerIn(_icon, frame());
    // Lets MapController bar the level nodes together while the camera flies.
    _click->flag(Globals::ACTION_FLAG_LEVEL_NODE);

    // Locked nodes take presses too, so that a tap on one never reaches the map behind.
    _levelBtn = addHitArea(*this, _icon->size()).center();
    create<PressSound>().setup(*_levelBtn, _click);
    _label = addText(*this, {64, 56}, "1", look().label);
    centerAt(_label, look().labelMiddle.x, look().labelMiddle.y);
}

LevelNodeWidget& LevelNodeWidget::setup(const Xml& level) {
    _levelID = level.attribute("id");
    user().isLevelUnlocked(_levelID) ? showOpen() : showLocked();
    return *this;
}

void LevelNodeWidget::showOpen() {
    // The star count is itself the frame number: two stars show frame 2.
    _icon->gotoAndStop(states, user().getLevelStars(_levelID));
    _label->setText(_levelID);
    _click->setup(*_levelBtn).pushScript<LevelNodeClickHandler>();
    _click->clearSpecific();
}

void LevelNodeWidget::showLocked() {
    _icon->gotoAndStop(states, look().lockedFrame);
    // showOpen writes to this label, so a node once shown locked cannot go back through setup to
    // open.
    _label.release();
    if (isDragonSkin()) centerOn(addPicture(*this, "stageState_lock"), _icon);
    _click->disallow();
}

void LevelNodeWidget::bounce() {
    tween(gpuTransform(), 0.4).to(prop::scale, 1.2).ease(Ease::cubicIn).yoyo().repeat(repeatForever);
}

} // namespace game
