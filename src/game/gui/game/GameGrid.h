#pragma once

#include "game/Game.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/utils/lkGrid.h"

namespace game {

/// The board: a tile for each cell of the level's layout, on layers that are fitted into the frame together.
/// Published as "grid".
class GameGrid final : public lkWidget, public IListener {
public:
    static void declare(Type<GameGrid>& type);

    lkGrid& grid() const { return _grid; }
    /// The tiles' hit areas.
    lkTransformNode& inputt() const { return _inputt; }
    lkGpuTransformNode& tilet() const { return _tilet; }
    /// Effects above the tiles.
    lkGpuTransformNode& fxt() const { return _fxt; }
    /// Effects in front of everything on the board.
    lkGpuTransformNode& fxft() const { return _fxft; }

    /// Any tile off the corners, or on a board without one, any tile.
    GridTile& selectFeverTimeTarget() const;
    /// On the stage.
    Point getCenter() { return gpuTransform().localToGlobal(frame().center()); }

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void tileShowGreyout();

    Auto<lkGpuSpriteNode> _backsprite{"_backsprite"};
    Auto<lkTransformNode> _inputt{"_inputt"};
    Auto<lkGpuTransformNode> _tilet, _fxt, _fxft;
    Auto<lkGrid> _grid{"_grid"};
    /// Where the tiles lie, in the frame.
    Rect _fitted;
};

/// Builds the cells of the level's layout.
class SetupGameGrid final : public IScript {
public:
    void onRun(GameGrid& board);
};

} // namespace game
