#pragma once

#include "game/Game.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/render/nodes/lkTransformNode.h"
#include "lumenkit/utils/lkCell.h"

namespace game {

/// The tile of one cell. It never leaves the cell: swaps and falls change its type and move only its pictures.
class GridTile final : public lkWidget, public ITile, public IListener {
public:
    static void declare(Type<GridTile>& type);

    int tileType() const { return _tileType; }
    bool isHole() const { return _tileType == Globals::TILE_EMPTY; }
    /// A hole never changes.
    void setTileType(int tileType);
    /// Makes the tile a hole for the whole level.
    void blankify();

    bool isAdjacent(const GridTile& other) const;
    /// Whether a press or the pointer's entry would count now.
    bool takesInput() const;

    void dragStart() { _tileBackground->setAlpha(0.5); }
    void dragStop() { _tileBackground->setAlpha(1); }
    /// The dragged piece moves from this tile into the neighbour.
    void swapWith(GridTile& neighbour);
    void explode(double seconds);
    void powerupExplode(double seconds, double delay);
    /// Refills come from rows above the board, which are negative.
    void fallFrom(int row, double secondsPerRow);

    /// On the stage.
    Point getMidPoint();
    lkGpuAnimatedSpriteNode& tileBackground() const { return _tileBackground; }
    lkGpuAnimatedSpriteNode& tileIcon() const { return _tileIcon; }
    lkShapeNode& tileClick() const { return _tileClick; }

    /// A tutorial decides the tile's type and input.
    bool tutorialMode() const { return _tutorialMode; }
    /// Lights the tile up, and lets it take input whatever the flags say.
    void tutorialOverride();
    void hideGreyout() { _greyedout.release(); }

    /// The press and release of the hit area.
    void addDown();
    /// The pointer's entry into the hit area and its leaving.
    void addOver();

    /// Already examined in that direction by the match finder's current search.
    bool touchedHor = false;
    bool touchedVer = false;

private:
    void onCreate() override;
    void onGridSetup(int columns, int rows) override;
    void onRefreshLayout() override;

    void onMouseDown();
    void onMouseOver();
    void clearTouches();
    void tileTutorialMode(bool on);
    void tutorialOverrideClear();
    void tileShowGreyout();

    Point home() const;
    void slideFrom(const GridTile& other);
    void refreshAfterBroken();

    /// On the board's input layer, at the cell.
    Auto<lkTransformNode> _clickTransform{"_clickTransform"};
    Auto<lkShapeNode> _tileClick{"_tileClick"};
    Link<lkClickable> _downClickable;
    Link<lkClickable> _overClickable;
    /// Never answered: its permission decides whether presses count.
    Auto<lkClickAction> _tileMouseTest{"tileMouseTest"};
    Auto<lkGpuAnimatedSpriteNode> _tileBackground{"_tileBackground"};
    Auto<lkGpuAnimatedSpriteNode> _tileIcon{"_tileIcon"};
    Link<lkObject> _greyedout;
    lkTimeline _timeline;
    int _tileType = 0;
    bool _exploding = false;
    bool _tutorialMode = false;
};

} // namespace game
