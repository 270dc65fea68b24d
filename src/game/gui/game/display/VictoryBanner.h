#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

/// Announces the bonus moves. Its picture is centred on its position.
class VictoryBonusBanner final : public lkWidget {
private:
    void onCreate() override;
};

/// Announces a won level, and shouts "victoryBannerReady" once it has been seen.
class VictoryBanner final : public lkWidget, public IListener {
public:
    static void declare(Type<VictoryBanner>& type);

    /// Moves are left, so the bonus banner will follow.
    void setupFever();
    void appear();

private:
    void onCreate() override;
    void show();
    void firstFever();
    void shakeVictoryBanner();
    void setShakeIntensity(double intensity);

    Link<lkSceneNode> _victory;
    Link<VictoryBonusBanner> _bonus;
    /// Where the bonus banner rests.
    double _tempX = 0;
    double _tempY = 0;
    double _shakeRadius = 20;
    double _shakeIntensity = 0;
    bool _firstFever = false;
};

} // namespace game
