/*
 * Leads the player through fixed drags on a board that it controls. `guideDrag` stores a drag and
 * shows its path, and the tile callbacks then advance `_selectedIndex` one cell at a time.
 * `attemptGlobalMouseUp` either resets an unfinished drag or takes over its `boardAfter` and calls
 * `next`. `getTileType` answers from `_selectedSnapshot`, so that must be current whenever tiles
 * are set from it. Guided drags suspend the time limit and the turn counter, which the "done"
 * state restores.
 */
#include "game/gui/tutorials/BoardTutorial.h"

#include "game/User.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/tutorials/BoardBounds.h"
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"
#include "game/gui/tutorials/widgets/TileDragPathEffect.h"
#include "game/gui/tutorials/widgets/TilePulserEffect.h"
#include "game/gui/tutorials/widgets/TutorialFrame.h"
#include "game/gui/tutorials/widgets/TutorialSpeechBubble.h"
#include "game/models/GameState.h"

namespace game {
namespace {
// About 115 days, so in practice a drag has no limit.
constexpr double endlessDragSeconds = 9999999;
}

void BoardTutorial::declare(Type<BoardTutorial>& type) {
    type.relay(msg::turnEnded);
    type.state("waiting").on(msg::turnEnded, &BoardTutorial::waiting_turnEnded);
    type.state("done").onStart(&BoardTutorial::done_onStart);
}

void BoardTutorial::setup() {
    _selectedSnapshot = firstSnapshot();
    lockBoard();
    shout(msg::tileTutorialMode, true);
}

// Covers a tutorial released before "done" starts, which would otherwise leave the counter
// disabled.
void BoardTutorial::onPreRelease() { user().setDisableTurnCounter(false); }

void BoardTutorial::done_onStart() {
    // Empty if no drag was guided; the limit was then never changed.
    if (_dragTimerTemp) gameState().dragTimelimit = *_dragTimerTemp;
    user().setDisableTurnCounter(false);
    shout(msg::showTurnCounter);
}

// Releases all the overlays, though a step makes only some of them, so one stop callback suits
// every step.
void BoardTutorial::clearOverlays() {
    currentPop.release();
    patternpop.release();
    endNodeFrame.release();
    patternframe.release();
    firstNodePulse.release();
    firstNodePath.release();
    fullscreen.release();
}

void BoardTutorial::guideDrag(Drag drag) {
    // Only the first drag saves the limit. A later one would save the endless value and lose the
    // level's own.
    if (!_dragTimerTemp) _dragTimerTemp = std::exchange(gameState().dragTimelimit, endlessDragSeconds);
    user().setDisableTurnCounter(true);
    // The end of each turn unlocks the powerups, and one fired now would leave a board that the lesson does not know.
    lockBoard();

    _drag = std::move(drag);
    _selectedIndex = 0;
    // Dimming comes first, as it clears the overrides that the next line sets on the path's tiles.
    dimBoard();
    for (const Cell cell : _drag->path) tileAt(cell).tutorialOverride();
    showBubble(_drag->bubble);
    pulseFirstTile();
    firstNodePath.release();
    firstNodePath = create<TileDragPathEffect>();
    firstNodePath->setup(_drag->path);
    frameTile(_drag->path.back(), _drag->frame);
}

void BoardTutorial::awaitTap(const Bubble& bubble, const Path& lit) {
    dimBoard();
    for (const Cell cell : lit) tileAt(cell).hideGreyout();
    fullscreen.release();
    fullscreen = create<FullScreenHitbox>();
    showBubble(bubble, copy("tap_anywhere"));
}

void BoardTutorial::dimBoard() {
    shout(msg::tutorialOverrideClear);
    shout(msg::tileShowGreyout);
}

void BoardTutorial::showBubble(const Bubble& bubble, std::string_view subText) {
    const Rect board = boardBoundsIn(*this);
    const auto [width, height] = bubble.size;
    // With a frame 640 wide and a board 500 high at y 200, a bubble 260 wide with `ofBoard` 1 and
    // `offset` 20 starts at x 190, y 720.
    const Rect bounds{(frame().width() - width) / 2, board.y + bubble.ofBoard * board.height + bubble.offset, width,
                      height};
    // The bubble replaces only the one in its own field, so bubbles in different fields can show
    // together.
    Link<TutorialSpeechBubble>& pop = this->*bubble.field;
    pop.release();
    pop = create<TutorialSpeechBubble>();
    pop->setup(copy(bubble.textID), bounds, subText);
}

void BoardTutorial::frameTile(Cell cell, FrameField field) {
    run<TutHelperPutFrameAroundTileAtPosition>(*this, cell, field);
}

void TutHelperPutFrameAroundTileAtPosition::onRun(BoardTutorial& tutorial, Cell position,
                                                  BoardTutorial::FrameField field) {
    Link<TutorialFrame>& frame = tutorial.*field;
    frame.release();
    // Created by the tutorial and not by the script, which only places it and stores the link.
    frame = tutorial.create<TutorialFrame>();
    frame->setup(tileBoundsIn(tutorial, position));
}

void BoardTutorial::pulseFirstTile() {
    firstNodePulse.release();
    firstNodePulse = create<TilePulserEffect>();
    firstNodePulse->setup(_drag->path.front());
}

bool BoardTutorial::advancePath(const GridTile& tile) {
    // Only the next cell of the path counts: on A, B, C a start at B is refused, and so is a
    // return to A. The size is compared first, so a finished path is not read past its end.
    if (!_drag || _selectedIndex == _drag->path.size() || cellOf(tile) != _drag->path[_selectedIndex]) return false;
    ++_selectedIndex;
    return true;
}

bool BoardTutorial::attemptTileMouseDown(GridTile& tile) {
    if (!advancePath(tile)) return false;
    // The pulse has done its work once the drag starts; `attemptGlobalMouseUp` brings it back if
    // the drag ends too early.
    firstNodePulse.release();
    return true;
}

IBoardTutorial::Release BoardTutorial::attemptGlobalMouseUp(GridTile&) {
    if (!_drag) return Release::ignored;
    // The count returns to 0 either way. Three of four cells visited is unfinished, so the tiles
    // are set back to the snapshot and the player starts over.
    if (std::exchange(_selectedIndex, 0) < _drag->path.size()) {
        forceToSelectedSnapshot();
        pulseFirstTile();
        return Release::handled;
    }

    // The drag is taken out before `next`, which may begin a step that stores a new one; the flags
    // are read from this copy.
    const Drag done = *std::exchange(_drag, std::nullopt);
    if (!done.staysDimmed) shout(msg::tileHideGreyout);
    if (done.boardAfter) {
        _selectedSnapshot = *done.boardAfter;
    } else {
        unlockBoard();
        shout(msg::tileTutorialMode, false);
    }
    next();
    return done.freezes ? Release::freeze : Release::handled;
}

int BoardTutorial::getTileType(const GridTile& tile) const {
    // The border is taken off first: cell (3, 2) becomes (2, 1) and reads row 1, column 2, while
    // cell (0, 2) becomes (-1, 1) and counts as empty.
    const Cell inner = cellOf(tile) + Cell{-1, -1};
    const bool inside = inner.x >= 0 && inner.x < 3 && inner.y >= 0 && inner.y < 3;
    return inside ? _selectedSnapshot[inner.y][inner.x] : Globals::TILE_EMPTY;
}

void BoardTutorial::forceToSelectedSnapshot() {
    for (const Cell cell : gameState().grid.cells()) tileAt(cell).setTileType(getTileType(tileAt(cell)));
}

} // namespace game
