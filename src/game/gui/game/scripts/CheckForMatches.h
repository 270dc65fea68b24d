#pragma once

#include "game/Game.h"
#include "game/models/MatchInfo.h"
#include "lumenkit/IScript.h"

namespace game {

class GameGrid;

/// Finds the runs of three or more, and joins those that cross.
class CheckForMatches final : public IScript {
public:
    /// The finalised matches of a settled board, in the order found. The search marks the tiles as it goes, and
    /// shouts for the marks to be cleared when it is done.
    static std::vector<MatchInfo> onRun(GameGrid& board, const GameState& state);
    /// The same on tile codes alone, so that boards can be tried out without a running game.
    static std::vector<MatchInfo> onRun(const IntGrid& codes, const GameState& state);
    /// Sets the bounds, the score and the damage to deal.
    static void finalizeMatch(MatchInfo& match, const GameState& state);
};

} // namespace game
