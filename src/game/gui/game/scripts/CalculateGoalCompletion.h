#pragma once

#include "game/Game.h"
#include "game/models/MatchInfo.h"
#include "lumenkit/IScript.h"

namespace game {

/// Spreads a match's damage over the shown goals of its colour, in slot order.
class CalculateGoalCompletion final : public IScript {
public:
    /// The damage dealt; the rest is lost.
    static int onRun(MatchInfo& match, GameState& state);
};

} // namespace game
