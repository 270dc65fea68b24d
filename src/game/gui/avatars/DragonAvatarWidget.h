#pragma once

#include "game/gui/avatars/ClipRenderer.h"

namespace game {

/// The name of an avatar's clip for level play. An unknown avatar gets the first dragon.
std::string_view avatarClipName(std::string_view avatarID);

/// The dragon beside the board.
class DragonAvatarWidget final : public ClipRenderer {
public:
    static void declare(Type<DragonAvatarWidget>& type);
    /// Reads the clip and paints the first picture that `setup` of that size shows on a worker, so that the level
    /// opens without painting it.
    static void prepare(std::string_view avatarID, int width, int height);

    DragonAvatarWidget& setup(std::string_view avatarID, int width, int height, bool cache = true);

    void goIdle();
    /// Breathes fire once.
    void goAttack() { breatheFire(0); }
    /// The same from the moment a fireball leaves its mouth.
    void goAttackFrame() { breatheFire(shotFrame); }

private:
    static constexpr int shotFrame = 12;

    void breatheFire(int fromFrame);
    void onAnimationLoop();
    void onAnimationEnd() override { goIdle(); }

    bool _flap = true;
};

} // namespace game
