/*
 * Gives the place of the board or of one tile in the coordinates of another widget, by applying
 * the matrix between their contents to the source's frame.
 */
#include "game/gui/tutorials/BoardBounds.h"

#include "game/gui/game/Board.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GridTile.h"

namespace game {
namespace {

// The result holds for the present positions only; ask again after either has moved.
Rect boundsIn(lkWidget& widget, const lkSceneNode& source, const Rect& rect) {
    return source.content()->matrixTo(widget.transform().content().get()).apply(rect);
}

} // namespace

Rect boardBoundsIn(lkWidget& widget) { return boundsIn(widget, board().transform(), board().frame().subRect(0)); }

Rect tileBoundsIn(lkWidget& widget, Cell cell) {
    GridTile& tile = tileAt(cell);
    return boundsIn(widget, tile.tileClick(), tile.frame().subRect(0));
}

} // namespace game
