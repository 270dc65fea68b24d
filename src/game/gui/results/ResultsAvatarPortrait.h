#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The avatar in a gold frame, cheering or sulking.
class ResultsAvatarPortrait final : public lkWidget, public IListener {
public:
    /// Paints the portrait's first picture on a worker during the level, so that the results open without painting it.
    static void prepare();

private:
    void onCreate() override;
};

} // namespace game
