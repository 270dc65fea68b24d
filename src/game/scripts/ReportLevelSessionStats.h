#pragma once

#include "game/Game.h"
#include "game/models/LevelSessionStats.h"
#include "lumenkit/IScript.h"

namespace game {

/// Sends the end-of-level analytics events.
class ReportLevelSessionStats final : public IScript {
public:
    void onRun(const LevelSessionStats& stats, const GameState& state);
};

} // namespace game
