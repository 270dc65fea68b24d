#pragma once

#include "game/gui/Layout.h"

namespace game {

class MainCakeClouds;

class MainDragonLogo final : public lkWidget {
    void onCreate() override;
};

/// The airship with the game's name on it, among the clouds.
class MainCakeLogo final : public lkWidget {
public:
    /// Flies in, and then bobs for ever.
    void tweenIn();

private:
    void onCreate() override;
    void onRefreshLayout() override;

    Link<MainCakeClouds> _clouds;
    Link<lkGpuAnimatedSpriteNode> _blimp;
    Link<lkGpuSpriteNode> _logo;
};

} // namespace game
