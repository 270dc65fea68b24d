#include "game/gui/tutorials/widgets/TutorialNewPowerup.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {
namespace {

struct Look {
    const lkGpuTextFormat& format;
    int fontSize;
    std::optional<std::uint32_t> color;
    /// From the icon's corner to the badge's, and from there to the count's.
    Point badgeOffset, countOffset;
};

Look look() {
    if (isCakeSkin()) return {Skin::POWERUP_LABEL_TEXT_FORMAT, 36, {}, {0, 0}, {55, 65}};
    return {Skin::DRAGON_PLAYTIME, 36, 0xD1D2D4, {5, 0}, {59, 77}};
}

} // namespace

void TutorialNewPowerup::setup(std::string_view powerupID, int charges) {
    describe(powerupID, "Powerup Unlocked!", copy(std::string(powerupID) + "_unlock_desc"));
    _powerupCounterBack = addPicture(*this, "powerup_multiplier");
    _powerupCounterBack->setScale(iconScale);
    const Size box{_powerupCounterBack->width() / 2, _powerupCounterBack->height() / 2};
    _powerupCount = addText(*this, box, std::to_string(charges), look().format).withSize(look().fontSize);
    if (const auto color = look().color) _powerupCount->setColor(*color);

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
