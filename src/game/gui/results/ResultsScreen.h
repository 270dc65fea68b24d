#pragma once

#include "game/gui/levelinfo/LevelScreen.h"

namespace game {

/// After every level, won or lost.
class ResultsScreen final : public LevelScreen, public IListener {
    void onChangeTo() override;
    void onRefreshLayout() override;

    Link<lkWidget> _avatar, _score;
};

} // namespace game
