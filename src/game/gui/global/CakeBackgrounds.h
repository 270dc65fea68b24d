#pragma once

#include "game/gui/Layout.h"

namespace game {

/// Behind the play screen.
class CakeBackgroundBeige final : public lkActor {
    void onCreate() override;
};

/// Behind every other screen.
class CakeBackgroundScrollingWallpaper final : public lkActor {
public:
    static void declare(Type<CakeBackgroundScrollingWallpaper>& type);

private:
    void onCreate() override;
    void loop_onUpdate();
    void showDrift();

    Link<lkGpuSpriteNode> _background;
    double _drift = 0;
};

} // namespace game
