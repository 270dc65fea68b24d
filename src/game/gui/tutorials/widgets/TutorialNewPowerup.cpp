/*
 * Fills the sheet with the powerup's texts and a badge that counts its charges, then locks play
 * and slides in. Play stays locked until the sheet has slid out; only then is the creator told,
 * which lets a tutorial go on to its next step.
 */
#include "game/gui/tutorials/widgets/TutorialNewPowerup.h"

#include "game/User.h"
#include "game/gui/Layout.h"
#include "game/gui/TextFormats.h"
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void TutorialNewPowerup::setup(std::string_view powerupID, int charges) {
    describe(powerupID, "Powerup Unlocked!", copy(std::string(powerupID) + "_unlock_desc"));
    if (isDragonSkin()) description().withSize(36);
    _powerupCounterBack = addPicture(*this, "powerup_multiplier");
    _powerupCounterBack->setScale(iconScale);
    const Size box{_powerupCounterBack->width() / 2, _powerupCounterBack->height() / 2};
    _powerupCount = addText(*this, box, std::to_string(charges), badgeText(36, 40));
    // The badge was added after the icon and would otherwise cover it.
    if (isCakeSkin()) icon().toTop();

    user().lockPlay();
    // The back key runs the close button's action, so both ways out are the same.
    setBackKey(&closeButton().action());
    slideIn();
}

void TutorialNewPowerup::layoutSheet() {
    const lkFrame& sheet = frame();
    centerAcrossAt(title(), sheet, 0.25 * sheet.height());
    centerAcrossAt(description(), sheet, 0.75 * sheet.height());
    // With a background, all three pictures share one corner; without one, the badge is placed
    // from the centred icon.
    if (const Link<lkGpuSpriteNode>& background = iconBackground()) {
        const Point corner{(sheet.width() - widthOf(*background)) / 2, (sheet.height() - heightOf(*background)) / 2};
        for (lkGpuSpriteNode* picture : {background.get(), &icon(), _powerupCounterBack.get()}) {
            picture->setPosition(corner);
        }
        _powerupCount->setPosition(corner + Point{55, 65});
        return;
    }
    centerIn(icon(), sheet);
    _powerupCounterBack->setPosition(icon().position() + Point{5, 0});
    _powerupCount->setPosition(_powerupCounterBack->position() + Point{59, 77});
}

void TutorialNewPowerup::onOutComplete() {
    user().unlockPlay();
    user().setDisableTurnCounter(false);
    // Comes last, since a tutorial answers by ending the step, and that releases this popup.
    tellCreator(hook::bubbleDismissed);
}

} // namespace game
