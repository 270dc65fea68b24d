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
    gpuTransform().setPivot(frame().center().x, frame().center().y);
    _icon = create<lkGpuAnimatedSpriteNode>();
    _icon->addAnimationUsingTexturesFromLibraryAtlas("map", states);
    _icon->gotoAndStop(states).attach();
    centerIn(_icon, frame());
    _click->flag(Globals::ACTION_FLAG_LEVEL_NODE);
}

LevelNodeWidget& LevelNodeWidget::setup(const Xml& level) {
    _levelID = level.attribute("id");
    user().isLevelUnlocked(_levelID) ? showOpen() : showLocked();
    return *this;
}

void LevelNodeWidget::showOpen() {
    _icon->gotoAndStop(states, user().getLevelStars(_levelID));
    centerAt(addText(*this, {64, 56}, _levelID, look().label), look().labelMiddle.x, look().labelMiddle.y);

    const lkSceneNode& levelBtn = addHitArea(*this, _icon->size()).center();
    create<PressSound>().setup(levelBtn, _click);
    _click->setup(levelBtn).pushScript<LevelNodeClickHandler>();
    _click->clearSpecific();
}

void LevelNodeWidget::showLocked() {
    _icon->gotoAndStop(states, look().lockedFrame);
    if (isDragonSkin()) centerOn(addPicture(*this, "stageState_lock"), _icon);
    _click->disallow();
}

void LevelNodeWidget::bounce() {
    tween(gpuTransform(), 0.4).to(prop::scale, 1.2).ease(Ease::cubicIn).yoyo().repeat(repeatForever);
}

} // namespace game
