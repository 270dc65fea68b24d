/*
 * Puts together the screen for the selected level and arranges it for the skin in use. onChangeTo
 * creates the widgets and sets their scale weights; each layout pass then only places them.
 */
#include "game/gui/levelinfo/LevelInfoScreen.h"

#include "game/core/Blob.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/global/CloseClickHandler.h"
#include "game/gui/levelinfo/LevelInfoAvatarBonus.h"
#include "game/gui/levelinfo/LevelInfoAvatarSelect.h"
#include "game/gui/levelinfo/LevelInfoHeader.h"
#include "game/gui/levelinfo/LevelInfoNavigation.h"
#include "game/gui/levelinfo/LevelInfoStarScores.h"

namespace game {

void LevelInfoScreen::onChangeTo() {
    addTop<LevelInfoHeader>();
    // The selected level is read on entry, and layout passes do not ask for it again.
    _starprogress = create<LevelInfoStarScores>().setup(blob().selectedLevel());
    _nav = create<LevelInfoNavigation>();
    // The bonus line must be listening when the carousel announces its first choice.
    _nextStars = create<LevelInfoAvatarBonus>();
    _avatars = create<LevelInfoAvatarSelect>();
    addFoot(&CloseClickHandler::closeLevelInfo);

    _starbanner->layoutScaleWeight = 0.5;
    _avatars->layoutScaleWeight = 0.5;
    _starprogress->layoutScaleWeight = 1;
    _nextStars->layoutScaleWeight = 1;
    if (isCakeSkin()) {
        _social->layoutScaleWeight = 2;
    } else {
        _nav->layoutScaleWeight = 1;
    }
}

void LevelInfoScreen::onRefreshLayout() {
    scaleToWidth();
    const double pad = minimumPad(frame());
    // The order here is that of the display, not of creation: the bonus line is made before the
    // carousel but stands after it. The sheet below also takes in the banner.
    if (isCakeSkin()) return layoutColumn({_starprogress, _avatars, _nextStars}, pad);
    layoutSheet({_starbanner, _starprogress, _avatars, _nextStars}, pad, pad);
}

} // namespace game
