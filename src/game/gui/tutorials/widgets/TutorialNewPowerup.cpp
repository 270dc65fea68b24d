#include "game/gui/tutorials/widgets/TutorialNewPowerup.h"

#include "game/User.h"
#include "game/gui/TextFormats.h"
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

struct Look {
    /// From the icon's corner to the badge's, and from there to the count's.
    Point badgeOffset, countOffset;
};

Look look() { return isCakeSkin() ? Look{{0, 0}, {55, 65}} : Look{{5, 0}, {59, 77}}; }

} // namespace

void TutorialNewPowerup::setup(std::string_view powerupID, int charges) {
    describe(powerupID, "Powerup Unlocked!", copy(std::string(powerupID) + "_unlock_desc"));
    _powerupCounterBack = addPicture(*this, "powerup_multiplier");
    _powerupCounterBack->setScale(iconScale);
    const Size box{_powerupCounterBack->width() / 2, _powerupCounterBack->height() / 2};
    _powerupCount = addText(*this, box, std::to_string(charges), badgeText(36, 40));
    if (isCakeSkin()) icon().toTop();

    user().lockPlay();
    setBackKey(&closeButton().action());
    slideIn();
}

void TutorialNewPowerup::layoutSheet() {
    PowerupSheet::layoutSheet();
    _powerupCounterBack->setPosition(icon().position() + look().badgeOffset);
    _powerupCount->setPosition(_powerupCounterBack->position() + look().countOffset);
}

void TutorialNewPowerup::onOutComplete() {
    user().unlockPlay();
    user().setDisableTurnCounter(false);
    tellCreator(hook::bubbleDismissed);
}

} // namespace game
