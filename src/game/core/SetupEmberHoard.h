#pragma once

#include "game/Game.h"

namespace game {

/// Turns the build settings into the build flags, the plug-ins and the skin.
class SetupEmberHoard final : public lkObject {
    void onCreate() override;
};

} // namespace game
