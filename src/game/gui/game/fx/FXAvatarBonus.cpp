#include "game/gui/game/fx/FXAvatarBonus.h"

#include "game/gui/game/fx/FXColorBurst.h"
#include "game/gui/game/fx/FXTextBigEffect.h"

namespace game {

template <class Effect>
void FXAvatarBonus::borrow(auto... playArguments) {
    Effect& effect = fx().getEffect<Effect>();
    effect.play(playArguments...);
    effect.attach(gpuTransform());
}

FXAvatarBonus& FXAvatarBonus::setup(int tileType) {
    borrow<FXNormalBreak>(tileType);
    borrow<FXFavoredBreakUnderlay>(tileType);
    borrow<FXTextSmallEffect>();
    gpuTransform().setScale(Globals::FX_SCALE);
    delayS(1.1, &FXAvatarBonus::release);
    return *this;
}

} // namespace game
