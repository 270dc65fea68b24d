#pragma once

#include "game/gui/Layout.h"

namespace game {

/// Retry and Next, after a win.
class ResultsNavigation final : public lkWidget, public IListener {
    void onCreate() override;
};

/// Retry alone.
class ResultsNavigationLoss final : public lkWidget, public IListener {
    void onCreate() override;
};

class ResultsClickHandler final : public IScript {
public:
    void retryLevel();
    /// After a map's last level comes the next map's first; after the last of all, the map.
    void gotoNextLevel(lkAction& action);
};

} // namespace game
