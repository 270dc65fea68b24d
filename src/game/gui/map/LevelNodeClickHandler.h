#pragma once

#include "game/Game.h"

namespace game {

/// Selects the level "levelID" of the action's info and opens it; with "quickStart" it is started at once.
/// Whether the level is unlocked is for the caller to know.
class LevelNodeClickHandler final : public IScript {
public:
    void onRun(lkAction& action);
};

} // namespace game
