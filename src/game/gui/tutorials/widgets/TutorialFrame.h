#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

/// A glowing frame around a tile.
class TutorialFrame final : public lkWidget {
public:
    void setup(const Rect& bounds);
};

} // namespace game
