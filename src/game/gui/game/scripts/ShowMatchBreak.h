#pragma once

#include "game/Game.h"
#include "game/models/MatchInfo.h"
#include "lumenkit/IScript.h"

namespace game {

/// Breaks the tiles of a match, with their bursts and the floating score.
class ShowMatchBreak final : public IScript {
public:
    static void onRun(const MatchInfo& match, double seconds);
    /// Fills the effect pool for a board of that many cells, so that the first cascade creates next to nothing.
    static void prepareEffects(int cells);
    /// Where the score appears: the crossing of a T or L, else the cell nearest the middle.
    static Cell scoreAnchor(const MatchInfo& match);
};

} // namespace game
