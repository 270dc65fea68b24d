/*
 * Tweens the tile's own icon without end, so release has to clear that tween and put the scale
 * back to 1.
 */
#include "game/gui/tutorials/widgets/TilePulserEffect.h"

#include "game/gui/game/Board.h"

namespace game {

void TilePulserEffect::setup(Cell cell) {
    _tile = tileAt(cell);
    tween(_tile->tileIcon(), 0.5).fromTo(prop::scale, 1, 1.2).repeat(repeatForever).yoyo();
}

void TilePulserEffect::onPreRelease() {
    if (!_tile) return;
    _tile->tileIcon().clearTweens(prop::scale);
    _tile->tileIcon().setScale(1);
}

} // namespace game
