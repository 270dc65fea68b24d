#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The hearts and the settings button.
class MapHeader final : public lkWidget {
    void onCreate() override;
    void onRefreshLayout() override;

    Link<lkWidget> _hearts, _settings;
};

/// The inbox button and the total of stars.
class MapSubHeader final : public lkWidget {
    void onCreate() override;
    void onRefreshLayout() override;

    Link<lkWidget> _inbox, _totalstars;
};

class StarsTotalWidget final : public lkWidget, public IListener {
    void onCreate() override;
};

} // namespace game
