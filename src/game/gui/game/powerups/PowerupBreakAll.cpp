#include "game/gui/game/powerups/PowerupBreakAll.h"

#include <map>

#include "game/gui/game/Board.h"
#include "game/gui/game/scripts/CheckForMatches.h"

namespace game {

void PowerupBreakAll::declare(Type<PowerupBreakAll>& type) {
    type.listen(msg::triggerPowerup, &PowerupBreakAll::triggerPowerup);
}

void PowerupBreakAll::triggerPowerup() {
    const IntGrid codes = tileCodes();
    std::map<int, MatchInfo> byColor;
    for (const Cell cell : codes.cells()) {
        const int code = codes[cell];
        if (code != Globals::TILE_EMPTY) byColor.try_emplace(code, code).first->second.match.push_back(cell);
    }

    std::vector<MatchInfo> matches;
    for (auto& [code, match] : byColor) {
        CheckForMatches::finalizeMatch(match, gameState());
        matches.push_back(std::move(match));
    }
    shout(msg::endPowerupWithCustomMatches, matches);
    release();
}

} // namespace game
