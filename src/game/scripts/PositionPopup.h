#pragma once

#include "game/Game.h"

namespace game {

/// The last step of a popup's layout: scales it from design units to the scene, and centres it.
class PositionPopup final : public IScript {
public:
    void onRun(lkWidget& popup);
};

} // namespace game
