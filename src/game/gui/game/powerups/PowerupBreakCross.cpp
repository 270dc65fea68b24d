/*
 * Walks the four arms out from the tile and schedules each recolouring by its distance.
 */
#include "game/gui/game/powerups/PowerupBreakCross.h"

#include <algorithm>

#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/powerups/PowerupBreakCrossEffect.h"
#include "game/models/GameState.h"

namespace game {

double PowerupBreakCross::spreadFrom(GridTile& tile) {
    const double stepMS = globals().BONUS_TEST ? 1 : 100;
    tile.create<PowerupBreakCrossEffect>();

    int longestArm = 0;
    for (const Cell step : orthogonalSteps) {
        int length = 0;
        for (Cell cell = cellOf(tile) + step; gameState().grid.contains(cell); cell = cell + step) {
            ++length;
            // The hole has already been counted in the length, so it lengthens the wait by a step.
            if (!holdsTile(cell)) break;
            delayMS(length * stepMS, &PowerupBreakCross::recolor, cell, tile.tileType());
        }
        longestArm = std::max(longestArm, length);
    }
    // One step more than the longest arm: with two cells each way, recolouring comes at 100 and
    // 200 ms and the search at 300.
    return (longestArm + 1) * stepMS;
}

} // namespace game
