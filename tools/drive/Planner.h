#pragma once

#include "drive/GameView.h"
#include "host/runtime/Random.h"

namespace drive {

/// How far ahead a player thinks.
struct Foresight {
    /// The most swaps in a drag.
    int longestDrag = 1;
    /// How many half-finished drags are kept in mind at once.
    int breadth = 1;
    /// The share of the tiles that are considered as the one to drag.
    double attention = 1;
    bool seesCascades = false;
};

/// The drag that does most for the shown goals, as far as this foresight reaches. It knows only what is on screen.
Path planDrag(const Play& play, const Foresight& foresight, host::Random& random);

/// A drag of that many swaps that wanders without a plan. Empty while every tile is broken.
Path aimlessDrag(const Play& play, int swaps, host::Random& random);

} // namespace drive
