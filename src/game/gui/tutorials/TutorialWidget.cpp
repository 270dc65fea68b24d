/*
 * Drives a queue that subclasses fill. The start of play moves it to the first step, and each
 * bubbleDismissed from a created widget moves it to the next.
 */
#include "game/gui/tutorials/TutorialWidget.h"

#include "game/User.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"

namespace game {

void TutorialWidget::declare(Type<TutorialWidget>& type) {
    type.listen(msg::introComplete, &TutorialWidget::introComplete);
    type.on(hook::bubbleDismissed, &TutorialWidget::bubbleDismissed);
    // Needs no handlers: it is the name that subclasses queue last.
    type.state("done");
}

void TutorialWidget::onPreCreate() {
    attachToLayer("tut");
    refreshLayout();
}

void TutorialWidget::onRefreshLayout() { coverScene(*this); }

void TutorialWidget::introComplete() {
    next();
    shout(msg::hideTurnCounter);
}

void TutorialWidget::lockBoard() {
    user().disallowFlag(Globals::ACTION_FLAG_TILE);
    user().disallowFlag(Globals::ACTION_FLAG_POWERUPS);
}

// Clears the same two flags that lockBoard sets, so keep the pair in step.
void TutorialWidget::unlockBoard() {
    user().clearFlag(Globals::ACTION_FLAG_POWERUPS);
    user().clearFlag(Globals::ACTION_FLAG_TILE);
}

} // namespace game
