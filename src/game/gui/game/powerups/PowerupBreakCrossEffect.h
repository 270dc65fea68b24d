#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

/// Four beams of light from the tile that creates it.
class PowerupBreakCrossEffect final : public lkWidget {
public:
    static void declare(Type<PowerupBreakCrossEffect>& type);

private:
    void onCreate() override;
    void onAnimationEnd() { delayF(2, &PowerupBreakCrossEffect::release); }
};

} // namespace game
