#pragma once

#include "game/Game.h"
#include "game/models/IntGrid.h"
#include "lumenkit/IScript.h"

namespace game {

/// Lets tiles fall into the cleared cells, past any holes, and refills the columns from above.
class DropTiles final : public IScript {
public:
    struct Fall {
        Cell to;
        /// Below 0 for a new tile.
        int fromRow = 0;

        bool isRefill() const { return fromRow < 0; }
    };

    /// Works on the board. Answers the seconds until the tiles have landed.
    static double onRun(bool animate = true, bool feverTime = false);
    /// Works on plain codes. The cells that get a new tile are left cleared, for the caller to fill.
    static std::vector<Fall> settle(IntGrid& codes);
};

} // namespace game
