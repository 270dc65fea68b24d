/*
 * Builds the header's icon buttons: a picture, a hit area, a press sound and a flagged click
 * action. The subclasses add the script that opens their popup to the action that setup answers.
 */
#include "game/gui/buttons/MenuButtons.h"

#include "game/gui/buttons/PressSound.h"
#include "game/scripts/PopupHelperScript.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

lkClickAction& MenuButton::setup(std::string_view texture, std::string_view action) {
    lkGpuSpriteNode& icon = addPicture(*this, texture);
    // The cake skin uses a fixed square whatever the icon's size; the icon is then centred in it.
    frame().setSize(isCakeSkin() ? Size{54, 54} : icon.size());
    centerIn(icon, frame());

    const lkSceneNode& hitbox = addHitArea(*this, frame().size());
    create<PressSound>().setup(hitbox, _click);
    _click->setup(hitbox).setupCallback(action).flag(Globals::ACTION_FLAG_MENU);
    return _click;
}

void SettingsButton::onCreate() {
    setup("settings", "settingsButtonClicked").pushScript(&PopupHelperScript::showSettings);
}

void PauseButton::onCreate() {
    // The action is fully set up before its address is sent out as the back action.
    shout(msg::setBackAction, &setup("pause", "pauseButtonClicked").pushScript(&PopupHelperScript::showExitGame));
}

} // namespace game
