#pragma once

#include "game/gui/Layout.h"

namespace game {

class MainCakeClouds;

class MainDragonLogo final : public lkWidget {
public:
    /// Has a "tweenIn" that does nothing, so that the title starts it on either logo.
    static void declare(Type<MainDragonLogo>& type) { type.state("tweenIn"); }

private:
    void onCreate() override;
};

/// The airship with the game's name on it, among the clouds.
class MainCakeLogo final : public lkWidget {
public:
    static void declare(Type<MainCakeLogo>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    /// Flies in, and then bobs for ever.
    void tweenIn_onStart();
    void tweenIn_onStop();

    Link<MainCakeClouds> _clouds;
    Link<lkGpuAnimatedSpriteNode> _blimp;
    Link<lkGpuSpriteNode> _logo;
    /// How far the airship bobs, once it has arrived.
    double _wiggleX = 16;
    double _wiggleY = 24;
    lkTimeline _timeline;
};

} // namespace game
