#pragma once

#include "game/gui/levelinfo/LevelScreen.h"

namespace game {

/// Between the map and a level: the selected level's stars and best score, the choice of avatar, and Play.
class LevelInfoScreen final : public LevelScreen, public IListener {
    void onChangeTo() override;
    void onRefreshLayout() override;

    Link<lkWidget> _starprogress, _nextStars, _avatars;
};

} // namespace game
