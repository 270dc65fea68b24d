#pragma once

#include "game/Game.h"

namespace game {

/// Registers every sound under its key. The cake skin shares the dragon's table, and adds to it.
class LoadDragonSoundLibrary final : public IScript {
public:
    void onRun();
};

} // namespace game
