#pragma once

#include "game/gui/Layout.h"

namespace game {

class DragonAvatarPortraitWidget;

/// An avatar's portrait. Choose a size before `setup`, which draws at that size.
class AvatarPortrait final : public lkWidget {
public:
    /// Paints on workers the portraits of those avatars at the sizes of the centre and the sides, ahead of the screen
    /// that shows them.
    static void prepare(const std::vector<std::string>& avatarIDs);
    /// Paints on a worker the next big portrait of that avatar, as the results will show it.
    static void prepareBig(std::string_view avatarID);

    void centerPortrait();
    void bigPortrait(double scale = 1);
    /// A still.
    void sidePortrait();

    void setup(std::string_view avatarID);
    void pose();
    void win();
    void lose();

private:
    void usePreset(Size size, bool animate);

    Link<DragonAvatarPortraitWidget> _avatar;
    bool _shouldAnimate = false;
};

} // namespace game
