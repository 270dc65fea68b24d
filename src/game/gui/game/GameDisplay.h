#pragma once

#include "game/Game.h"

namespace game {

class VictoryBanner;

/// The strip above the board: the skin's backdrop, the goal parade and the player's dragon.
class GameDisplay final : public lkWidget {
public:
    static void declare(Type<GameDisplay>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void layoutCave();
    void layoutShop();
    void layoutBanner();
    void victoryAchieved(std::optional<bool> bonus);

    Link<lkWidget> _background;
    Link<lkWidget> _objectives;
    Link<lkWidget> _avatar;
    Link<VictoryBanner> _victoryBanner;
};

} // namespace game
