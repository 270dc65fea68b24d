#pragma once

#include "game/Game.h"

namespace game {

/// What lies behind the screens. The dragon skin's screens paint their own.
class Background final : public lkObject, public IListener {
public:
    static void declare(Type<Background>& type);

private:
    void changingScreen();
    void beige_onStart();
    void beige_onStop() { _quad.release(); }
    void wallpaper_onStart();
    void wallpaper_onStop() { _scrollingpaper.release(); }

    Link<lkActor> _quad;
    Link<lkActor> _scrollingpaper;
};

} // namespace game
