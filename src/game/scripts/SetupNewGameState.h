#pragma once

#include <stdexcept>

#include "game/Game.h"
#include "game/models/GameState.h"
#include "lumenkit/IScript.h"

namespace game {

/// Names a level and says why it cannot be played.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds a session from a level and the current avatar. Throws `LevelError`.
class SetupNewGameState final : public IScript {
public:
    /// Of the selected level.
    static GameState onRun();
    static GameState fromLevel(const Xml& level);
};

} // namespace game
