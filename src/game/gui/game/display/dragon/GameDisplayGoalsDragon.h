#pragma once

#include "game/gui/game/display/GoalParade.h"

namespace game {

/// The goblins that run along the cave floor.
class GameDisplayGoalsDragon final : public GoalParade {
private:
    void onCreate() override;
    GoalWidget& createGoal() override;
    void onIntro() override;
};

} // namespace game
