/*
 * Shows the moves left on a tab that slides up into view and back down. The messages start and
 * stop the "showing" state, whose handlers move only the inner node _t, so the widget's own
 * position stays free for the screen's layout.
 */
#include "game/gui/game/GameMoves.h"

#include "game/core/Skin.h"
#include "game/gui/Layout.h"
#include "game/models/GameState.h"

namespace game {

void GameMoves::declare(Type<GameMoves>& type) {
    // The text is written in onRefreshLayout, so a layout is what brings a new count onto the tab.
    type.listen(msg::turnCountUpdated, &GameMoves::refreshLayout);
    type.listen(msg::showTurnCounter, &GameMoves::showTurnCounter);
    type.listen(msg::hideTurnCounter, &GameMoves::hideTurnCounter);
    type.state("showing").onStart(&GameMoves::showing_onStart).onStop(&GameMoves::showing_onStop);
}

void GameMoves::onCreate() {
    _t->attach();
    if (isCakeSkin()) {
        frame().setSize(166, 66);
        _back->usingTextureFromLibrary("movesTabSolid").attach(_t);
        _moves->setup(164, 60, "", Skin::MOVES_TEXT_FORMAT).withSize(56).attach(_t);
        _hiddenY = 72;
    } else {
        frame().setSize(_back->usingTextureFromLibrary("movesTab").attach(_t).size());
        _moves->setup(frame().size(), "", Skin::DRAGON_PLAYTIME).withSize(30).withColor(0x91B3C9).attach(_t);
        _hiddenY = frame().height();
    }
    // Starts lowered by at least the frame's height: 72 for a cake tab 66 high.
    _t->setY(_hiddenY);
}

void GameMoves::onRefreshLayout() {
    centerAcross(_back, frame(), 0);
    isCakeSkin() ? _moves->setPosition(_back->x() + 28, 4) : centerOn(_moves, _back);
    _moves->setText(fmt::format("Moves: {}", gameState().turnsRemaining));
    _midPoint.reset();
}

Point GameMoves::getMidPoint() {
    // Measured on _t, so the slide's offset at the first call after a layout is part of the kept
    // point.
    if (!_midPoint) _midPoint = _t->localToGlobal(frame().center());
    return *_midPoint;
}

void GameMoves::showing_onStart() { tween(_t, 0.5).to(prop::y, 0).ease(Ease::expoOut); }

void GameMoves::showing_onStop() { tween(_t, 0.5).to(prop::y, _hiddenY).ease(Ease::expoIn); }

} // namespace game
