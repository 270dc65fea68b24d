/*
 * Groups two colour bursts and a word from the pool under one scaled widget, which releases itself
 * after 1.1 seconds.
 */
#include "game/gui/game/fx/FXAvatarBonus.h"

#include "game/gui/game/fx/FXColorBurst.h"
#include "game/gui/game/fx/FXTextBigEffect.h"

namespace game {

// The arguments go straight to the effect's own play: the bursts take a tile type, the word takes
// nothing.
template <class Effect>
Effect& FXAvatarBonus::borrow(auto... playArguments) {
    Effect& effect = fx().getEffect<Effect>();
    effect.play(playArguments...);
    effect.attach(gpuTransform());
    return effect;
}

FXAvatarBonus& FXAvatarBonus::setup(int tileType) {
    _normal = borrow<FXNormalBreak>(tileType);
    _favored = borrow<FXFavoredBreakUnderlay>(tileType);
    _text = borrow<FXTextSmallEffect>();
    gpuTransform().setScale(Globals::FX_SCALE);
    delayS(1.1, &FXAvatarBonus::enditall);
    return *this;
}

} // namespace game
