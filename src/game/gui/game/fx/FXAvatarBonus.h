#pragma once

#include "game/Game.h"

namespace game {

/// The burst and the word over the avatar when one of its colours is matched. It borrows them from the pool.
class FXAvatarBonus final : public lkWidget {
public:
    FXAvatarBonus& setup(int tileType);

private:
    template <class Effect>
    void borrow(auto... playArguments);
};

} // namespace game
