#include "game/gui/tutorials/widgets/TilePulserEffect.h"

#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"

namespace game {

void TilePulserEffect::setup(Cell cell) {
    _icon = tileAt(cell).tileIcon();
    tween(_icon, 0.5).fromTo(prop::scale, 1, 1.2).repeat(repeatForever).yoyo();
}

void TilePulserEffect::onPreRelease() {
    if (_icon) _icon->setScale(1);
}

} // namespace game
