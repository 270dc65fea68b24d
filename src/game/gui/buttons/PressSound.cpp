/*
 * Listens to a hitbox beside the click action and plays the sound at the press, leaving the click
 * to the action.
 */
#include "game/gui/buttons/PressSound.h"

namespace game {

void PressSound::declare(Type<PressSound>& type) { type.on(hook::onMouseDown, &PressSound::onMouseDown); }

void PressSound::setup(const lkSceneNode& hitbox, lkClickAction& action) {
    _action = action;
    create<lkClickable>().setup(hitbox).raw();
}

void PressSound::onMouseDown() {
    if (_action->allowed()) playEffect("buttonClick");
}

} // namespace game
