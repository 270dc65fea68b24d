#pragma once

#include "game/Game.h"
#include "game/models/LevelObjective.h"
#include "lumenkit/lkWidget.h"

namespace game {

/// Shows a goal's progress. A match's damage is in the goal at once, so a counter holds it back and lets it out one
/// point for each hit.
class GoalCounter : public lkWidget {
public:
    /// The goal outlives the counter.
    void setup(const LevelObjective& goal);
    void getReadyForGrow(int points) { _stillToShow = points; }
    void showNext();
    void updateProgress();
    void poof() { gpuTransform().detach(); }

protected:
    virtual void dress() = 0;
    /// Not called for a pattern goal, which has nothing to count.
    virtual void drawCount() = 0;

    const LevelObjective& info() const { return *_info; }
    bool holdsBack() const { return _stillToShow > 0; }
    int pointsMissing() const { return _info->remaining() + _stillToShow; }
    /// Health counts up, as "1/4"; a shield counts down.
    std::string countText() const;
    void pop();

private:
    const LevelObjective* _info = nullptr;
    int _stillToShow = 0;
};

} // namespace game
