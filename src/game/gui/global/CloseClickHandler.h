#pragma once

#include "game/Game.h"

namespace game {

/// The ways back to the map, as scripts for a close button.
class CloseClickHandler final : public IScript {
public:
    void closeLevelInfo();
    void closeResultsInfo();
    void closeNoMoreHearts();
};

} // namespace game
