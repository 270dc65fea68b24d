#pragma once

#include "game/Game.h"

namespace game {

class FXFavoredBreakUnderlay;
class FXNormalBreak;
class FXTextSmallEffect;

/// The burst and the word over the avatar when one of its colours is matched. It borrows them from the pool.
class FXAvatarBonus final : public lkWidget {
public:
    FXAvatarBonus& setup(int tileType);
    void enditall() { release(); }

private:
    template <class Effect>
    Effect& borrow(auto... playArguments);

    // The borrowed effects go back to the pool by themselves, not with this widget.
    Link<FXNormalBreak> _normal;
    Link<FXFavoredBreakUnderlay> _favored;
    Link<FXTextSmallEffect> _text;
};

} // namespace game
