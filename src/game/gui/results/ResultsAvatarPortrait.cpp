/*
 * Shows the current avatar between a gold background and a gold frame, created in that order so
 * that the frame lies on top.
 */
#include "game/gui/results/ResultsAvatarPortrait.h"

#include "game/core/Blob.h"
#include "game/gui/avatars/AvatarPortrait.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void ResultsAvatarPortrait::prepare() { AvatarPortrait::prepareBig(blob().peekCurrentAvatar()); }

void ResultsAvatarPortrait::onCreate() {
    frame().setSize(isCakeSkin() ? Size{292, 368} : Size{232, 316});
    centerIn(addPicture(*this, "goldFrameBackground"), frame());

    AvatarPortrait& avatar = create<AvatarPortrait>();
    avatar.bigPortrait();
    avatar.setup(blob().currentAvatar());
    // Any value above 0 cheers; 0 or less sulks.
    gameState().won > 0 ? avatar.win() : avatar.lose();
    centerIn(avatar, frame());

    centerIn(addPicture(*this, "goldFrame"), frame());
}

} // namespace game
