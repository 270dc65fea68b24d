#pragma once

#include "game/Game.h"
#include "lumenkit/lkScreen.h"

namespace game {

/// Tells when the next heart comes, and how to get one sooner.
class NoMoreHeartsScreen final : public lkScreen, public IListener {
    void onCreate() override { attachToLayer("mid"); }
    void onChangeTo() override;
};

} // namespace game
