#pragma once

#include "game/gui/avatars/ClipRenderer.h"

namespace game {

/// The dragon inside an `AvatarPortrait`.
class DragonAvatarPortraitWidget final : public ClipRenderer {
public:
    /// Reads the clips of those avatars' portraits on workers, ahead of the screen that shows them.
    static void readAhead(const std::vector<std::string>& avatarIDs);

    /// It starts out idling.
    DragonAvatarPortraitWidget& setup(std::string_view avatarID, int width, int height);

    void goIdle();
    /// Bites now, and again every few seconds.
    void goBite();
    /// Bites once, and holds the last frame.
    void goWin();
    /// Keeps the picture drawn last.
    void freeze();

private:
    void stopBiting();
    void onAnimationEnd() override;

    bool _biting = false;
};

} // namespace game
