/*
 * Stacks the shop's layers from back to front and makes the parade's goals. The order of attaching
 * is what counts: customers hang in the transform placed before the countertop, spouts and
 * packages in the one placed after it, so the counter runs between them.
 */
#include "game/gui/game/display/cake/GameDisplayGoalsCake.h"

#include "game/gui/Layout.h"
#include "game/gui/game/display/Footsteps.h"
#include "game/gui/game/display/cake/CakeGoalWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void GameDisplayGoalsCake::onCreate() {
    setupParade(288, 80);
    auto& spoutTrack = addPicture(*this, "topBar");
    spoutTrack.setScaleX(2.5);
    centerAcrossAt(spoutTrack, frame(), 0);
    _goalBehindCounterTransform->attach();
    addCounter();
    _goalSpoutsTransform->attach();
}

void GameDisplayGoalsCake::addCounter() {
    // One piece in the middle and one at each side. In a frame of 300 with pieces 400 wide they
    // start at -50, -450 and 350.
    for (const int side : {0, -1, 1}) {
        auto& piece = addPicture(*this, "countertop");
        piece.setScale(1.1);
        piece.setPivotY(4);
        piece.setPosition((frame().width() - piece.width()) / 2 + side * piece.width(), height);
    }
}

GoalWidget& GameDisplayGoalsCake::createGoal() {
    return create<CakeGoalWidget>().hangIn(_goalBehindCounterTransform, _goalSpoutsTransform);
}

void GameDisplayGoalsCake::onIntro() { playFootsteps(*this, "intro", "manFootstep", 1); }

} // namespace game
