#pragma once

#include "game/Game.h"

namespace game {

/// Turns the map's pages, for arrows and swipes alike.
class MapNavigationClickHandler final : public IScript {
public:
    // Arrows and swipes share their action names, so that one permission rule governs both.
    static constexpr std::string_view PREV = "gotoPrevMap";
    static constexpr std::string_view NEXT = "gotoNextMap";

    /// The place of a map among the pages, from 0. An unknown map counts as the first.
    static int pageOf(std::string_view mapID);
    static int pageCount();

    /// Forbids turning past either end.
    void refreshPermissions();
    void prevMap() { turn(-1); }
    void nextMap() { turn(1); }

private:
    void turn(int pages);
};

} // namespace game
