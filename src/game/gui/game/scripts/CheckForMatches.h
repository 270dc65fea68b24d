#pragma once

#include "game/Game.h"
#include "game/models/MatchInfo.h"
#include "lumenkit/IScript.h"

namespace game {

/// Finds the runs of three or more, and joins those that cross. Like the other match rules it works on plain values
/// and needs no running game, so that moves can be tried out.
class CheckForMatches final : public IScript {
public:
    /// The finalised matches of a settled board, in the order found.
    static std::vector<MatchInfo> onRun(const IntGrid& codes, const GameState& state);
    /// Sets the bounds, the score and the damage to deal.
    static void finalizeMatch(MatchInfo& match, const GameState& state);
};

} // namespace game
