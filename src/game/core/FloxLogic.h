#pragma once

#include "game/Game.h"

namespace game {

/// What the game does when the cloud session replaces the player's record, or logs out.
class FloxLogic final : public lkObject, public ISingleton {
public:
    static void declare(Type<FloxLogic>& type);

private:
    void floxPlayerStash();
    void floxPlayerResolveConflicts();
    void floxLogout();
};

} // namespace game
