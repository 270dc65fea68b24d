#pragma once

#include "game/gui/game/display/GoalCounter.h"

namespace game {

/// A pip for every point that a health goal still needs.
class GoalHealthBarWidget final : public GoalCounter {
private:
    void dress() override;
    void drawCount() override;

    std::vector<Link<lkSceneNode>> _health;
};

} // namespace game
