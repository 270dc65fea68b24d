#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The strip at the foot of the play screen, with a button for each powerup of the level.
class GamePowerups final : public lkWidget, public IListener {
public:
    static void declare(Type<GamePowerups>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void tileShowGreyout();

    Link<lkGpuSpriteNode> _background;
};

} // namespace game
