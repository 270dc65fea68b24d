#pragma once

#include "game/Game.h"
#include "lumenkit/IScript.h"

namespace game {

/// Shows the results.
class EndGame final : public IScript {
public:
    void onRun();
};

} // namespace game
