#pragma once

#include "game/gui/avatars/ClipRenderer.h"

namespace game {

/// The dragon inside an `AvatarPortrait`.
class DragonAvatarPortraitWidget final : public ClipRenderer {
public:
    /// Paints on workers the portraits of those avatars at those sizes, as they start.
    static void prepare(const std::vector<std::string>& avatarIDs, const std::vector<Size>& sizes);
    /// For the next portrait of that size only.
    static void prepareOnce(std::string_view avatarID, Size size);

    /// It starts out idling.
    DragonAvatarPortraitWidget& setup(std::string_view avatarID, int width, int height);

    void goIdle();
    /// Bites now, and again every few seconds.
    void goBite();
    /// Bites once, and holds the last frame.
    void goWin();
    /// Keeps the picture drawn last.
    void freeze();
    /// Paints its frames on a worker from now on, each before it shows, for a portrait that goes on moving.
    void paintWhileMoving();

private:
    void stopBiting();
    void onAnimationEnd() override;

    bool _biting = false;
};

} // namespace game
