#pragma once

#include "game/gui/levelinfo/LevelInfoHeader.h"

namespace game {

/// The results screen's header: from its creation it names the level just played.
class ResultsHeader final : public LevelHeader {
private:
    void onCreate() override;
};

} // namespace game
