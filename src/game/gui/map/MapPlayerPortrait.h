#pragma once

#include "game/gui/Layout.h"

namespace game {

/// A player's picture, pinned to the bottom right corner of the level node that creates it.
class MapPlayerPortrait final : public lkWidget {
public:
    void setup(std::string_view facebookID);
};

} // namespace game
