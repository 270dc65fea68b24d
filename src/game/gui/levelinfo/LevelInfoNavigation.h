#pragma once

#include "game/gui/Layout.h"

namespace game {

/// Holds the Play button.
class LevelInfoNavigation final : public lkWidget {
    void onCreate() override;
};

class LevelInfoNavigationScript final : public IScript {
public:
    /// Starts the level, if there is a heart to play it with.
    void play();
};

} // namespace game
