#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

/// A lesson laid over the play screen, in its units: a queue of steps that begins when play does.
class TutorialWidget : public lkWidget, public IListener {
public:
    static void declare(Type<TutorialWidget>& type);

    /// Called once, while the play screen is being built.
    virtual void setup() {}

protected:
    virtual void introComplete();
    static void lockBoard();
    static void unlockBoard();

private:
    void onPreCreate() final;
    void onRefreshLayout() final;
    void bubbleDismissed() { next(); }
};

} // namespace game
