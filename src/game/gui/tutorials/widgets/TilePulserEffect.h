#pragma once

#include "game/Game.h"
#include "game/gui/game/GridTile.h"
#include "game/models/IntGrid.h"

namespace game {

/// Makes a tile's icon swell and shrink, for as long as the effect lives.
class TilePulserEffect final : public lkObject {
public:
    void setup(Cell cell);

private:
    void onPreRelease() override;

    Link<GridTile> _tile;
};

} // namespace game
