#pragma once

#include "game/Game.h"

namespace game {

class GoalGemWidget;
class GoalPackageWidget;
struct LevelObjective;

/// Dresses what holds a goal's count: the package in the shop, the gem in the cave.
class GetBasketType final : public IScript {
public:
    void onRun(GoalPackageWidget& package, const LevelObjective& goal);
    void getGem(GoalGemWidget& gem, const LevelObjective& goal);
};

} // namespace game
