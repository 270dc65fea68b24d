#include "game/gui/avatars/AvatarPortrait.h"

#include "game/gui/avatars/DragonAvatarPortraitWidget.h"

namespace game {

void AvatarPortrait::centerPortrait() { usePreset({196, 260}, true); }

void AvatarPortrait::bigPortrait(double scale) { usePreset({206 * scale, 282 * scale}, true); }

void AvatarPortrait::sidePortrait() { usePreset({168, 224}, false); }

void AvatarPortrait::usePreset(Size size, bool animate) {
    _shouldAnimate = animate;
    frame().setSize(size);
}

void AvatarPortrait::setup(std::string_view avatarID) {
    _avatar.release();
    _avatar = create<DragonAvatarPortraitWidget>().setup(avatarID, host::truncated(frame().width()),
                                                         host::truncated(frame().height()));
    if (!_shouldAnimate) {
        pose();
    } else if (isDragonSkin()) {
        _avatar->goBite();
    }
}

void AvatarPortrait::pose() { _avatar->freeze(); }

void AvatarPortrait::win() {
    if (isCakeSkin()) _avatar->goWin();
}

void AvatarPortrait::lose() { _avatar->goIdle(); }

} // namespace game
