#pragma once

#include "game/Game.h"
#include "lumenkit/IScript.h"

namespace game {

/// The flourish that flies from the moves tab to the tile a powerup is fired on.
class ActivatePowerupTileEffect final : public IScript {
public:
    static void onRun(GridTile& tile);
};

} // namespace game
