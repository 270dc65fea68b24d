#pragma once

#include "game/Game.h"
#include "lumenkit/lkScreen.h"

namespace game {

/// A splash that is done at once: the launch picture has been seen by then.
class SplashAScreen final : public lkScreen {
    void onChangeTo() override;

    Auto<lkAction> _startupNext{"startupNext"};
};

} // namespace game
