#pragma once

#include "game/Game.h"

namespace game {

/// Picks a tile's type, and drives its pictures from the tiles document.
class GridTileScript final : public IScript {
public:
    void initAnimations(GridTile& tile);
    void setup(GridTile& tile);
    /// The tutorial's choice in tutorial mode, otherwise any colour of the level.
    void pickColor(GridTile& tile);
    /// After every change of type.
    void refresh(GridTile& tile);
};

} // namespace game
