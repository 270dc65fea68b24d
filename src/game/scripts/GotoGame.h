#pragma once

#include "game/Game.h"
#include "lumenkit/IScript.h"

namespace game {

/// Starts the selected level.
class GotoGame final : public IScript {
public:
    /// When the level cannot be played the player is told why, and nothing else changes.
    void onRun();
};

} // namespace game
