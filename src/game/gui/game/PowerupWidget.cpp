/*
 * Builds a powerup's button and steers its presses through permissions. The handler's refresh
 * reads the user's charges and opens either explaining or arming. Arming presses the button down
 * and, after a delay, opens disarming; disarming, or a change of permission, raises it again. A
 * message about new charges shuts disarming, then brings the number, the look and the rules up to
 * date.
 */
#include "game/gui/game/PowerupWidget.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/gui/TextFormats.h"
#include "game/gui/game/popups/PowerupLockedPopup.h"
#include "game/gui/tutorials/widgets/PowerupInUse.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {
namespace {

/// From the button's corner to the badge's.
Point badgeOffset() { return isCakeSkin() ? Point{5, 0} : Point{5, -10}; }

// A special powerup never counts as locked, whatever the blob says.
bool isLocked(std::string_view powerupID) {
    return !user().isPowerupSpecial(powerupID) && blob().consumableLocked(powerupID);
}

} // namespace

void PowerupWidget::declare(Type<PowerupWidget>& type) {
    type.listen(msg::updateSpecificPowerupCharge, &PowerupWidget::updateSpecificPowerupCharge);
    type.listen(msg::deactivateUnusedPowerup, &PowerupWidget::refreshRules);
    type.action("showPowerupInfo", &PowerupWidget::describeIn);
    type.action("activatePowerup", &PowerupWidget::activatePowerup);
    type.action("deactivatePowerup", &PowerupWidget::deactivatePowerup);
    type.action("showPowerupInfo_permissionChange", &PowerupWidget::permissionChange);
    type.action("activatePowerup_permissionChange", &PowerupWidget::permissionChange);
    type.state("buttonUp").onStart(&PowerupWidget::buttonUp_onStart);
    type.state("buttonDown").onStart(&PowerupWidget::buttonDown_onStart);
}

PowerupWidget& PowerupWidget::setup(std::string_view powerupID) {
    // Has to come first: the pictures, the charge and the permission keys are all looked up by
    // this ID.
    _powerupID = powerupID;
    frame().setSize(90, 90);
    addPictures();

    lkShapeNode& iconInput = addHitArea(*this, _face->size());
    iconInput.setPosition(_face->position());
    _showPowerupInfo->setup(iconInput).id(powerupID).flag(Globals::ACTION_FLAG_POWERUPS);
    _showPowerupInfo->pushScript(&PowerupButtonHandler::showInfo);
    _activatePowerup->setup(iconInput).id(powerupID).flag(Globals::ACTION_FLAG_POWERUPS);
    // Starts shut, as nothing is armed yet; activatePowerup opens it.
    _deactivatePowerup->setup(iconInput).id(powerupID).disallow();

    // Needs the pictures, since entering the state changes the face.
    start("buttonUp");
    // Gives the count-up in refreshCharge its starting point.
    setPowerupCount(0);
    refreshCharge();
    return *this;
}

void PowerupWidget::addPictures() {
    const std::string texture = data().powerup(_powerupID).child("texture").text();
    // The cake skin shares one blank button and lays the powerup's texture over it as an icon;
    // elsewhere the texture is the button, so "bomb" would need "bombUp" and "bombDown".
    const std::string face = isCakeSkin() ? "powerup_btn" : texture;
    _face = create<lkGpuAnimatedSpriteNode>().withAnimation(face + "Up", "up").withAnimation(face + "Down", "down");
    centerIn(_face->gotoAndStop("up").attach(), frame());

    _chargeBackground = addPicture(*this, "powerup_multiplier");
    _chargeBackground->setPosition(_face->position() + badgeOffset());
    if (isCakeSkin()) _icon = addPicture(*this, texture);

    const Size box{_chargeBackground->width() / 2, _chargeBackground->height() / 2};
    _charge = addText(*this, box, "", badgeText(24, 20));
    _charge->setPosition(isCakeSkin() ? Point{46, 42} : _chargeBackground->position() + Point{40, 50});
}

void PowerupWidget::showFace(std::string_view face, Point sink) {
    _face->gotoAndStop(face);
    // Measured from the face each time, so repeated presses don't add up. Pressed, the icon sits 1
    // to the right and 6 lower.
    if (_icon) _icon->setPosition(_face->position() + sink);
}

void PowerupWidget::setPowerupCount(double count) {
    _powerupCount = count;
    // Cuts off the fraction while the number runs: halfway from 0 to 3 it is 1.5 and reads "1".
    _charge->setText(std::to_string(static_cast<int>(count)));
}

// Only the number on the badge takes its time. The rules read the user's real count, so a press
// follows the new charges at once.
void PowerupWidget::refreshCharge() {
    tweenTo(0.5,
            {prop::of<&PowerupWidget::powerupCount, &PowerupWidget::setPowerupCount>, user().powerupCount(_powerupID)})
        .ease(Ease::linear);
    checkIfUnlocked();
    refreshRules();
}

// Changes the look alone. The rules go by the charges, and showInfo is what tells the player about
// the lock.
void PowerupWidget::checkIfUnlocked() {
    const bool locked = isLocked(_powerupID);
    gpuTransform().setAlpha(locked ? 0.5 : 1);
    _chargeBackground->setVisible(!locked);
    _charge->setVisible(!locked);
}

void PowerupWidget::refreshRules() { call<PowerupButtonHandler>().refresh(_powerupID); }

void PowerupWidget::updateSpecificPowerupCharge(std::string_view powerupID) {
    if (powerupID != _powerupID) return;
    // Before the disallow, or a delay still pending from activatePowerup would open disarming
    // again afterwards.
    cancelDelays();
    _deactivatePowerup->disallow();
    refreshCharge();
}

void PowerupWidget::describeIn(lkAction& action) { action.info["powerupID"] = _powerupID; }

void PowerupWidget::activatePowerup(lkAction& action) {
    describeIn(action);
    start("buttonDown");
    if (_powerupID == "powerup2") create<PowerupInUseAlphaBackground>().setup();
    create<PowerupInUse>().setup(_powerupID);
    // Not at once: the press that armed the powerup is still on its way to that action.
    delayF(1, [this] { _deactivatePowerup->clearSpecific(); });
}

void PowerupWidget::deactivatePowerup() {
    shout(msg::deactivatePowerupTutorial);
    start("buttonUp");
    _deactivatePowerup->disallow();
}

// Raises a pressed button as soon as explaining or arming is allowed again.
void PowerupWidget::permissionChange(const lkAction& action) {
    if (isStarted("buttonDown") && action.allowed(true)) start("buttonUp");
}

// Outside the two guided levels exactly one of the two actions is open: with 0 charges explaining,
// with 3 arming.
void PowerupButtonHandler::refresh(std::string_view powerupID) {
    const bool guided = gameState().id == "1" || gameState().id == "49";
    const bool charged = user().powerupCount(powerupID) > 0;
    const auto setOpen = [&](std::string_view action, bool open) {
        const std::string key = PermissionRules::specificKey(action, powerupID);
        // Opening only lifts this powerup's own ban; it grants nothing, so broader rules such as
        // the powerups flag still count.
        open ? user().clearSpecific(key) : user().disallowSpecific(key);
    };
    setOpen("showPowerupInfo", !guided && !charged);
    setOpen("activatePowerup", !guided && charged);
}

void PowerupButtonHandler::showInfo(const lkAction& action) {
    playEffect("buttonClick");
    const std::string& id = action.info.get("powerupID").text();
    // An ordinary, unlocked powerup without charges gets the click sound and no popup.
    if (user().isPowerupSpecial(id) || isLocked(id)) lk::flow().currentScreen()->create<PowerupLockedPopup>().setup(id);
}

} // namespace game
