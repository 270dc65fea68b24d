#include "game/gui/game/powerups/PowerupBreakAll.h"

#include <algorithm>

#include "game/gui/game/Board.h"
#include "game/gui/game/scripts/CheckForMatches.h"
#include "game/models/GameState.h"

namespace game {

void PowerupBreakAll::declare(Type<PowerupBreakAll>& type) {
    type.listen(msg::triggerPowerup, &PowerupBreakAll::triggerPowerup);
}

void PowerupBreakAll::triggerPowerup() {
    std::vector<int> colors = gameState().tileTypes;
    std::ranges::sort(colors);

    std::vector<MatchInfo> byColor(colors.begin(), colors.end());
    const IntGrid codes = tileCodes();
    for (const Cell cell : codes.cells()) {
        // A colour listed twice: its cells join the first of its matches, and the other is dropped for want of any.
        const auto color = std::ranges::find(byColor, codes[cell], &MatchInfo::tileType);
        if (codes[cell] != Globals::TILE_EMPTY && color != byColor.end()) color->match.push_back(cell);
    }

    std::vector<MatchInfo> matches;
    for (MatchInfo& match : byColor) {
        if (match.match.empty()) continue;
        CheckForMatches::finalizeMatch(match, gameState());
        matches.push_back(std::move(match));
    }
    shout(msg::endPowerupWithCustomMatches, matches);
    release();
}

} // namespace game
