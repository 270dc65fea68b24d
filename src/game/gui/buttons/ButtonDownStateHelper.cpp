/*
 * Switches loose art between its up and down animations as a hitbox is pressed, and plays a sound.
 * The click action is only asked whether it is allowed; performing it is not done here. The art
 * must already have animations of the two names given to setup.
 */
#include "game/gui/buttons/ButtonDownStateHelper.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

void ButtonDownStateHelper::declare(Type<ButtonDownStateHelper>& type) {
    type.on(hook::onMouseDown, &ButtonDownStateHelper::onMouseDown);
    type.on(hook::onMouseUp, &ButtonDownStateHelper::onMouseUp);
    // Leaving the hitbox counts as a release, so that a press dragged away does not leave the art
    // down.
    type.on(hook::onMouseOut, &ButtonDownStateHelper::onMouseUp);
}

ButtonDownStateHelper& ButtonDownStateHelper::setup(const lkSceneNode& hitbox, lkGpuAnimatedSpriteNode& art,
                                                    lkClickAction& action, std::string_view up, std::string_view down) {
    _back = art;
    _clickAction = action;
    _up = up;
    _down = down;
    create<lkClickable>().setup(hitbox).raw().hover();
    return *this;
}

void ButtonDownStateHelper::onMouseDown() {
    if (!_clickAction->allowed()) return;
    _back->gotoAndStop(_down);
    if (!_clickSound.empty()) playEffect(_clickSound);
}

void ButtonDownStateHelper::onMouseUp() {
    if (_clickAction->allowed()) _back->gotoAndStop(_up);
}

} // namespace game
