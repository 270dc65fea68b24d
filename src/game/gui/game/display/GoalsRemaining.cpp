/*
 * Shows a number that starts at the count of the level's objectives and drops by one at each
 * newGoalOnScreen, while the tab pops. At victory the tab shrinks away and is detached. Picture
 * and text hang from one transform, so a single tween scales both.
 */
#include "game/gui/game/display/GoalsRemaining.h"

#include "game/gui/TextFormats.h"
#include "game/models/GameState.h"

namespace game {

void GoalsRemaining::declare(Type<GoalsRemaining>& type) {
    type.listen(msg::newGoalOnScreen, &GoalsRemaining::newGoalOnScreen);
    type.listen(msg::victoryAchieved, &GoalsRemaining::victoryAchieved);
}

void GoalsRemaining::onCreate() {
    frame().setSize(45, 60);
    _remainingBack->usingTextureFromLibrary("tabThing").attach(*_remainingTransform);
    _remaining->setup(38, 60, "", badgeText(26, 24));
    _remaining->attach(*_remainingTransform).setPosition(isCakeSkin() ? Point{0, 0} : Point{34, 4});
    _remainingTransform->attach();
    setLeft(static_cast<int>(gameState().objectives.size()));
}

// About the tab's middle, so that it pops and shrinks in place.
void GoalsRemaining::onRefreshLayout() {
    _remainingTransform->setPivot(_remainingBack->width() / 2, _remainingBack->height() / 2);
}

void GoalsRemaining::setLeft(int amount) {
    // Count and text change together here, so that left() agrees with what the player reads.
    _amount = amount;
    _remaining->setText(std::to_string(amount));
}

void GoalsRemaining::newGoalOnScreen() {
    setLeft(_amount - 1);
    // Starting from 1.5 rather than from the present scale gives each goal a full pop, even when
    // two come in quick succession.
    tween(_remainingTransform, 0.3).fromTo(prop::scale, 1.5, 1).ease(Ease::linear);
}

void GoalsRemaining::victoryAchieved() {
    tween(_remainingTransform, 0.3).to(prop::scale, 0).ease(Ease::backIn).onComplete([this] {
        // Detaching any earlier would cut the shrinking short.
        gpuTransform().detach();
    });
}

} // namespace game
