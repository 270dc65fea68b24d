#pragma once

#include "game/gui/game/Board.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/fx/FXColorBurst.h"
#include "game/gui/game/fx/FXPool.h"

namespace game {

/// Plays a colour burst from the pool over a cell of the board.
template <class Burst>
Burst& burstAt(Cell cell, int tileType) {
    auto& burst = fx().getEffect<Burst>();
    burst.play(tileType);
    burst.attach(board().fxt());
    burst.gpuTransform().setPosition(cellCenter(cell));
    return burst;
}

} // namespace game
