#pragma once

#include "game/Game.h"
#include "game/models/IntGrid.h"
#include "lumenkit/IScript.h"

namespace game {

/// Recolours one cell in a puff of smoke. A hole gets only the smoke.
class ForceTileType final : public IScript {
public:
    static void onRun(Cell cell, int tileType);
};

} // namespace game
