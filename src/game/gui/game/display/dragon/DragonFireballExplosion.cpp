/*
 * Plays a fireball burst once in the colour of a tile type, moving it left with the dungeon on
 * each render, then detaches the sprite when the animation ends and releases the actor a frame
 * later.
 */
#include "game/gui/game/display/dragon/DragonFireballExplosion.h"

#include "game/gui/game/GameDisplay.h"
#include "game/gui/game/TileColors.h"
#include "lumenkit/core/lkTime.h"

namespace game {

void DragonFireballExplosion::declare(Type<DragonFireballExplosion>& type) {
    type.state("drift").onRender(&DragonFireballExplosion::drift_onRender);
    type.on(hook::onAnimationEnd, &DragonFireballExplosion::onAnimationEnd);
}

void DragonFireballExplosion::setup(int tileType, Point position) {
    _explosion->withAnimation("fx_attack_fireball_" + colorWord(tileType) + "_explode", "fx", 12);
    _explosion->attach().play("fx", false).setPivot(78, 70);
    _explosion->setPosition(position);
    _display = gameDisplay();
    start("drift");
}

void DragonFireballExplosion::drift_onRender() {
    // Delta times speed keeps the drift independent of the frame rate: a delta of 0.02 at speed
    // 100 moves it 2 to the left.
    _explosion->setX(_explosion->x() - lkTime::renderDeltaTS() * dungeonSpeed(_display.get()));
}

void DragonFireballExplosion::onAnimationEnd() {
    _explosion->detach();
    delayF(1, [this] { release(); });
}

} // namespace game
