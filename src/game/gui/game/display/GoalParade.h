#pragma once

#include "game/gui/game/display/GoalWidget.h"

namespace game {

/// The row of goals above the board, and its dialogue with the rules engine: it shows a match's damage, sends the
/// completed goals off, closes the gaps, walks the next goals in, and then answers "matchExecutionComplete".
class GoalParade : public lkWidget, public IListener {
public:
    static void declare(Type<GoalParade>& type);

    /// The goals that stand or are walking in, by slot.
    const std::vector<Link<GoalWidget>>& objectives() const { return _objectives; }

protected:
    static constexpr double height = 192;

    /// `reach` is how far a goal's pictures stick out to the left of its centre.
    void setupParade(double width, double reach);
    void onRefreshLayout() override;
    /// Makes goals for the free slots, in a queue beyond the right edge of the screen.
    void lineUpNewObjectives();

    double spacing() const { return _spacing; }

    virtual GoalWidget& createGoal() = 0;
    /// The first goals have set off. The state "intro" runs until they have arrived.
    virtual void onIntro() = 0;

private:
    void startIntro();
    void executeMatchOnGoals();
    void powerupExecuteMatchOnGoals(LevelObjective& goal);
    void showDamage(GoalWidget& goal, int points);
    void advanceIfNothingToShow();
    void onPewComplete();

    void advance();
    void removeCompletedObjectives();
    void revealNewObjectives();
    void onWalkComplete();
    void onAllGoalsOnscreen();

    double slotCenter(std::size_t slot) const { return _leftPadding + _spacing * static_cast<double>(slot); }

    std::vector<Link<GoalWidget>> _objectives;
    double _spacing = 0;
    double _leftPadding = 0;
    double _reach = 0;
    double _offscreenPointRight = 0;
    double _offscreenPointLeft = 0;
    /// Goals that are lined up or walking in: the last ones of the list.
    std::size_t _walking = 0;
    /// Goals whose damage is being shown.
    int _newlydeparted = 0;
};

} // namespace game
