/*
 * Wraps the dragon portrait widget with three preset sizes and a choice between a moving portrait
 * and a still. A preset only stores the size in the frame and sets the flag; setup reads both, so
 * a preset chosen later doesn't alter a portrait already made.
 */
#include "game/gui/avatars/AvatarPortrait.h"

#include "game/gui/avatars/DragonAvatarPortraitWidget.h"

namespace game {

namespace {

constexpr Size centerSize{196, 260}, sideSize{168, 224}, bigSize{206, 282};

} // namespace

void AvatarPortrait::prepare(const std::vector<std::string>& avatarIDs) {
    DragonAvatarPortraitWidget::prepare(avatarIDs, {centerSize, sideSize});
}

void AvatarPortrait::prepareBig(std::string_view avatarID) {
    DragonAvatarPortraitWidget::prepareOnce(avatarID, bigSize);
}

void AvatarPortrait::centerPortrait() { usePreset(centerSize, true); }

// A scale of 0.8 gives 164.8 by 225.6, which setup truncates to 164 by 225.
void AvatarPortrait::bigPortrait(double scale) { usePreset({bigSize.width * scale, bigSize.height * scale}, true); }

void AvatarPortrait::sidePortrait() { usePreset(sideSize, false); }

void AvatarPortrait::usePreset(Size size, bool animate) {
    _shouldAnimate = animate;
    frame().setSize(size);
}

void AvatarPortrait::setup(std::string_view avatarID) {
    // Lets setup be called again for another avatar without keeping the former portrait.
    _avatar.release();
    _avatar = create<DragonAvatarPortraitWidget>().setup(avatarID, host::truncated(frame().width()),
                                                         host::truncated(frame().height()));
    if (!_shouldAnimate) {
        pose();
        return;
    }
    _avatar->paintWhileMoving();
    if (isDragonSkin()) _avatar->goBite();
}

void AvatarPortrait::pose() { _avatar->freeze(); }

// Does nothing in the dragon skin, whereas losing returns to idle in either skin.
void AvatarPortrait::win() {
    if (isCakeSkin()) _avatar->goWin();
}

void AvatarPortrait::lose() { _avatar->goIdle(); }

} // namespace game
