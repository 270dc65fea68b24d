#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

class VictoryBanner;

/// The strip above the board: the skin's backdrop, the goal parade and the player's dragon.
/// Published as "gamedisplay".
class GameDisplay final : public lkWidget, public IListener {
public:
    static void declare(Type<GameDisplay>& type);

    /// A factor on the speed of the cave floor.
    double scrollScale = 1;

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void layoutCave();
    void layoutShop();
    void layoutBanner();
    void victoryAchieved(bool bonus);

    Link<lkWidget> _backgroundDragon, _backgroundCake;
    Link<lkWidget> _objectives;
    Link<lkWidget> _avatar;
    Link<VictoryBanner> _victoryBanner;
};

GameDisplay& gameDisplay();
/// How fast the cave floor drifts left, in units a second.
double dungeonSpeed();
/// The same, for a display already at hand, or the published one when it is gone: finding that by name every frame
/// costs more than the rest.
double dungeonSpeed(const GameDisplay* display);

} // namespace game
