/*
 * Builds the board from the level's layout, fits it into its frame and dims the margins around it.
 * The layout in the game state decides the size of the grid and which cells are blank.
 * onRefreshLayout stores the fitted rectangle, which tileShowGreyout later uses to find the
 * margins, so a layout has to come first.
 */
#include "game/gui/game/GameGrid.h"

#include "game/core/Skin.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/Dimmer.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/ScreenSpan.h"
#include "game/models/GameState.h"

namespace game {

void GameGrid::declare(Type<GameGrid>& type) { type.listen(msg::tileShowGreyout, &GameGrid::tileShowGreyout); }

void GameGrid::onCreate() {
    makeGlobal("grid", *this);
    _backsprite->usingTextureFromLibrary("wallpaper_game").attach();
    _inputt->attach();
    for (lkGpuTransformNode* layer : {_tilet.get(), _fxt.get(), _fxft.get()}) layer->attach();
    // Needs the global set above, because the script reaches the tiles through tileAt, which looks
    // up "grid".
    run<SetupGameGrid>(*this);

    frame().setSize(Skin::DESIGN_WIDTH, Skin::DESIGN_WIDTH);
    // Called directly so that the layers are in place before listeners hear that the grid is
    // ready.
    onRefreshLayout();
    shout(msg::gameGridInitialized);
}

void GameGrid::onRefreshLayout() {
    const Rect room = screenSpan(*this);
    const Size board{_grid->width() * Skin::GAME_TILE_SPACING, _grid->height() * Skin::GAME_TILE_SPACING};
    // The smaller ratio wins, so that the whole board fits: 800 by 400 units in a room of 640 by
    // 640 give min(0.8, 1.6) = 0.8, a board of 640 by 320 centred in the frame.
    const double scale = std::min(room.width / board.width, room.height / board.height);
    const Point half{board.width * scale / 2, board.height * scale / 2};
    _fitted = Rect::between(frame().center() - half, frame().center() + half);

    for (lkSceneNode* layer : std::array<lkSceneNode*, 4>{_inputt.get(), _tilet.get(), _fxt.get(), _fxft.get()}) {
        layer->setPosition(_fitted.x, _fitted.y);
        layer->setScale(scale);
    }
    _backsprite->setSize(room.width, room.height);
    _backsprite->setX(room.x);
}

// The tiles dim themselves; this is the rest of the frame around them.
void GameGrid::tileShowGreyout() {
    // The side pieces take the full height and the other two only the board's width, so the four
    // never overlap and no corner is dimmed twice.
    const Rect room = screenSpan(*this);
    create<Dimmer>()
        .cover(Rect::between({room.x, 0}, {_fitted.x, room.height}))
        .cover(Rect::between({_fitted.right(), 0}, {room.right(), room.height}))
        .cover({_fitted.x, 0, _fitted.width, _fitted.y})
        .cover({_fitted.x, _fitted.bottom(), _fitted.width, room.height - _fitted.bottom()});
}

GridTile& GameGrid::selectFeverTimeTarget() const {
    const IntGrid& layout = gameState().grid;
    std::vector<Cell> tiles = layout.cells();
    std::erase_if(tiles, [&](Cell cell) { return layout[cell] == 0; });

    std::vector<Cell> inner = tiles;
    // A corner needs both coordinates at an end: in an 8 by 8 layout (0, 7) goes and (0, 3) stays.
    std::erase_if(inner, [&](Cell cell) {
        return (cell.x == 0 || cell.x == layout.cols() - 1) && (cell.y == 0 || cell.y == layout.rows() - 1);
    });
    return tileAt(lk::pick(inner.empty() ? tiles : inner));
}

void SetupGameGrid::onRun(GameGrid& board) {
    const IntGrid& layout = gameState().grid;
    // Blank cells get a tile too, so lookups by cell find one everywhere in the grid.
    board.grid().init<GridTile>(layout.cols(), layout.rows());
    for (const Cell cell : layout.cells()) {
        if (layout[cell] == 0) tileAt(cell).blankify();
    }
}

} // namespace game
