#pragma once

#include "game/Game.h"
#include "game/models/MatchInfo.h"
#include "lumenkit/IScript.h"

namespace game {

/// Gives a match its score.
class ScorePoints final : public IScript {
public:
    static void onRun(MatchInfo& match, const GameState& state);
};

} // namespace game
