#pragma once

#include "game/gui/avatars/ClipRenderer.h"

namespace game {

/// The dragon beside the board.
class DragonAvatarWidget final : public ClipRenderer {
public:
    DragonAvatarWidget& setup(std::string_view avatarID, int width, int height, bool cache = true);

    void goIdle();
    /// Breathes fire once.
    void goAttack();
    /// The same from the moment a fireball leaves its mouth.
    void goAttackFrame();
};

} // namespace game
