#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The avatar in a gold frame, cheering or sulking.
class ResultsAvatarPortrait final : public lkWidget, public IListener {
    void onCreate() override;
};

} // namespace game
