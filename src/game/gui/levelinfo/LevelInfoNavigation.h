#pragma once

#include "game/gui/Layout.h"

namespace game {

class ButtonNavPlaySmall;

/// Holds the Play button.
class LevelInfoNavigation final : public lkWidget, public IListener {
public:
    static void declare(Type<LevelInfoNavigation>& type);

private:
    void onCreate() override;
    void play_onStart();
    void play_onStop();

    Link<ButtonNavPlaySmall> _play;
};

class LevelInfoNavigationScript final : public IScript {
public:
    /// Starts the level, if there is a heart to play it with.
    void play();
};

} // namespace game
