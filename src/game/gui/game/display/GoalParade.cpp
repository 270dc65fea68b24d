/*
 * Takes the row of goals through each round. A message about damage starts the hits, and
 * _newlydeparted counts the goals still showing theirs; at zero, advance sends completed goals off
 * and walks new ones in. _walking counts those on their way, and when it reaches zero the rules
 * engine gets its answer. Both counters therefore rely on one completion call from each goal they
 * counted.
 */
#include "game/gui/game/display/GoalParade.h"

#include "game/User.h"
#include "game/core/GameLogic.h"
#include "game/core/Skin.h"
#include "lumenkit/render/lkScene.h"

namespace game {

void GoalParade::declare(Type<GoalParade>& type) {
    type.state("intro");
    type.state("gamePlay");
    type.listen(msg::startIntro, &GoalParade::startIntro);
    type.listen(msg::executeMatchOnGoals, &GoalParade::executeMatchOnGoals);
    type.listen(msg::powerupExecuteMatchOnGoals, &GoalParade::powerupExecuteMatchOnGoals);
    type.on(hook::onWalkComplete, &GoalParade::onWalkComplete);
    type.on(hook::onPewComplete, &GoalParade::onPewComplete);
}

void GoalParade::setupParade(double width, double reach) {
    // Stored before the layout below, which adds it to the right edge.
    _reach = reach;
    frame().setSize(width, height);
    user().clearFlag(Globals::ACTION_FLAG_POWERUPS);
    // Named with its class so that this version runs, not a subclass's override.
    GoalParade::onRefreshLayout();
    // The screen is not scaled yet, and a small window's edge would be well inside it.
    _offscreenPointRight = std::max(_offscreenPointRight - reach, Skin::DESIGN_WIDTH + 32);
}

void GoalParade::onRefreshLayout() {
    const int shown = gameState().objectivesShown;
    // With three goals in a width of 600 the spacing is 300 and the centres are 0, 300 and 600,
    // right up to the edges. Two goals also get 300, but with a padding of 150 they stand at 150
    // and 450.
    const bool fillsFrame = shown > 2;
    _spacing = frame().width() / (fillsFrame ? shown - 1 : shown);
    _leftPadding = fillsFrame ? 0 : _spacing / 2;
    _offscreenPointRight = gpuTransform().globalToLocal({lk::scene().width(), 0}).x + _reach;
    _offscreenPointLeft = gpuTransform().globalToLocal({-200, 0}).x;
}

void GoalParade::startIntro() {
    // Set before the reveal: with no goal to walk in, onAllGoalsOnscreen runs at once and looks
    // for this state.
    start("intro");
    revealNewObjectives();
    onIntro();
}

void GoalParade::executeMatchOnGoals() {
    const MatchInfo& match = user().gameLogic().currentMatchInfo;
    for (std::size_t slot = 0; match.hasDamage && slot < _objectives.size(); ++slot) {
        showDamage(_objectives[slot], match.damageTo(slot));
    }
    advanceIfNothingToShow();
}

void GoalParade::powerupExecuteMatchOnGoals(LevelObjective& goal) {
    for (GoalWidget& widget : _objectives) {
        if (&widget.info() != &goal) continue;
        // Read before the progress is filled up, as nothing would be missing afterwards.
        const int missing = goal.remaining();
        goal.progress = goal.amount;
        showDamage(widget, missing);
    }
    advanceIfNothingToShow();
}

void GoalParade::showDamage(GoalWidget& goal, int points) {
    // A goal without damage must not be counted, or the round would wait for it.
    if (points <= 0) return;
    // Counts the goal once, however many points it takes.
    ++_newlydeparted;
    goal.updateProgress(points);
}

/// Not at once, since the answer must follow the shout.
void GoalParade::advanceIfNothingToShow() {
    if (_newlydeparted == 0) delayF(1, &GoalParade::advance);
}

void GoalParade::onPewComplete() {
    if (--_newlydeparted == 0) advance();
}

void GoalParade::advance() {
    removeCompletedObjectives();
    revealNewObjectives();
}

void GoalParade::removeCompletedObjectives() {
    std::vector<Link<GoalWidget>> staying;
    for (std::size_t oldSlot = 0; oldSlot < _objectives.size(); ++oldSlot) {
        GoalWidget& goal = _objectives[oldSlot];
        // The goals kept so far give the next free slot. If the first of three is completed, the
        // other two slide from slots 1 and 2 to 0 and 1.
        const std::size_t slot = staying.size();
        if (goal.info().completed) {
            goal.walkOffscreenHere(_offscreenPointLeft - _spacing * static_cast<double>(slot));
            continue;
        }
        if (slot != oldSlot) goal.slideToHere(slotCenter(slot));
        staying.emplace_back(goal);
    }
    _objectives = std::move(staying);
}

// Makes only the goals still missing, so a subclass may line them up early and the later call from
// revealNewObjectives adds no duplicates. Each one queues a spacing behind the one before, and
// _walking remembers them until they arrive.
void GoalParade::lineUpNewObjectives() {
    const auto shown = gameState().shownGoals();
    while (_objectives.size() < shown.size()) {
        GoalWidget& goal = createGoal();
        goal.setup(shown[_objectives.size()]);
        goal.setCenterX(_offscreenPointRight + _spacing * static_cast<double>(_walking++));
        _objectives.emplace_back(goal);
    }
}

void GoalParade::revealNewObjectives() {
    lineUpNewObjectives();
    // With nobody walking no onWalkComplete would come, so the round has to end here.
    if (_walking == 0) return onAllGoalsOnscreen();
    // New goals are always appended, so the walkers are the last ones: with three goals and one
    // walking, only slot 2.
    for (std::size_t slot = _objectives.size() - _walking; slot < _objectives.size(); ++slot) {
        _objectives[slot]->walkHere(slotCenter(slot));
    }
}

void GoalParade::onWalkComplete() {
    if (--_walking == 0) onAllGoalsOnscreen();
}

void GoalParade::onAllGoalsOnscreen() {
    // True only for the first arrival, since the state moves on to "gamePlay" here. The answer
    // below is sent after the intro as well as after each match.
    if (isStarted("intro")) {
        shout(msg::allCharactersArrived);
        start("gamePlay");
    }
    shout(msg::matchExecutionComplete);
}

} // namespace game
