/*
 * Turns presses on tiles into a move. A press in "idle" picks the drag target and starts
 * "dragging", where stepping onto an adjacent tile swaps the two, until a release compares the
 * board with the snapshot from the start. An unchanged board goes back to "idle", a changed one
 * starts the turn and "searching". A board tutorial can refuse a press or a step, or hold the drag
 * in "frozen".
 */
#include "game/User.h"
#include "game/core/GameLogic.h"
#include "game/core/Tutorial.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "host/runtime/Stage.h"

namespace game {

namespace {

/// The tutorial that has a say over the tile, or null.
IBoardTutorial* guideOf(const GridTile& tile) { return tile.tutorialMode() ? tutorial().boardTutorial() : nullptr; }

} // namespace

void GameLogic::declareDragging(Type<GameLogic>& type) {
    type.listen(msg::tileTutorialMode, &GameLogic::setTutorialMode);
    type.listen(msg::continueAfterFrozen, &GameLogic::continueAfterFrozen);
    type.on(hook::onMouseUp, &GameLogic::onMouseUp);
    type.state("idle").on(onTileMouseDown, &GameLogic::idle_onTileMouseDown);
    type.state("dragging")
        .onStart(&GameLogic::dragging_onStart)
        .on(onTileMouseOver, &GameLogic::dragging_onTileMouseOver)
        .on(onTileMouseUp, &GameLogic::dragging_onTileMouseUp)
        .onStop(&GameLogic::dragging_onStop);
    type.state("frozen");
}

void GameLogic::tileMouseDown(GridTile& tile) { relay(onTileMouseDown, tile); }

void GameLogic::tileMouseOver(GridTile& tile) { relay(onTileMouseOver, tile); }

void GameLogic::tileMouseUp() { relay(onTileMouseUp); }

void GameLogic::idle_onTileMouseDown(GridTile& tile) {
    if (IBoardTutorial* guide = guideOf(tile); guide && !guide->attemptTileMouseDown(tile)) return;
    playEffect("pieceTouchToMove");
    _dragTarget = tile;
    start("dragging");
}

void GameLogic::dragging_onStart() {
    // The back key would otherwise open a popup over a move that is half made.
    user().disallowFlag(Globals::ACTION_FLAG_MENU);
    _dragTarget->dragStart();
    // A drag that resumes from "frozen" runs this again. It keeps the snapshot it has, so the
    // release still compares with the board before the first swap.
    if (snapshot.empty()) snapshot = tileCodes().values();
    if (!globalup) globalup = create<lkClickable>().setup(lk::stage()).raw();
    // A limit of zero or less lets the drag last. Otherwise it ends as if the tile had been let
    // go.
    if (const double limit = gameState().dragTimelimit; limit > 0) delayS(limit, &GameLogic::tileMouseUp);
}

void GameLogic::dragging_onTileMouseOver(GridTile& tile) {
    if (!_dragTarget->isAdjacent(tile)) return;
    if (IBoardTutorial* guide = guideOf(tile); guide && !guide->attemptTileMouseOver(tile)) return;
    playEffect("pieceSwapPosition");
    ++_swapCount;
    hasSwapped = true;
    _dragTarget->swapWith(tile);
    // The drag goes on from the tile just entered, so the next adjacency test is measured from
    // there.
    _dragTarget = tile;
}

void GameLogic::dragging_onTileMouseUp() {
    playEffect("pieceDropAfterMove");
    // Swapping two tiles and then swapping them back leaves the codes equal to the snapshot, which
    // makes it no move and costs no turn.
    if (hasSwapped) hasSwapped = snapshot != tileCodes().values();
    snapshot.clear();
    if (!hasSwapped) return start("idle");
    hasSwapped = false;

    // The drag ends first, since that gives back the menu which the turn takes away.
    stop();
    user().startTurn();
    start("searching");
}

void GameLogic::dragging_onStop() {
    user().clearFlag(Globals::ACTION_FLAG_MENU);
    globalup.release();
    if (_dragTarget) _dragTarget->dragStop();
    // A time limit left pending could end a later drag too early.
    cancelDelays(&GameLogic::tileMouseUp);
}

void GameLogic::onMouseUp() {
    IBoardTutorial* guide = _tutorialMode ? tutorial().boardTutorial() : nullptr;
    if (guide && guide->attemptGlobalMouseUp(*_dragTarget) == IBoardTutorial::Release::freeze) return start("frozen");
    tileMouseUp();
}

void GameLogic::continueAfterFrozen() {
    if (!isStarted("frozen")) return;
    // The release is handled only in "dragging", so the drag has to be resumed before it can end.
    start("dragging");
    tileMouseUp();
}

} // namespace game
