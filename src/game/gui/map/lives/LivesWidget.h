#pragma once

#include "game/gui/Layout.h"

namespace game {

/// One heart, full or empty.
class LifeWidget final : public lkWidget {
public:
    void setHas(bool has);

private:
    void onCreate() override;

    Link<lkGpuAnimatedSpriteNode> _icon;
};

/// Counts down to the next heart; hidden while the hearts are full.
class MapNextLife final : public lkWidget, public IListener {
public:
    static void declare(Type<MapNextLife>& type);

private:
    void onCreate() override;
    void livesUpdated();
    void heartRefresh_onUpdate();

    Link<lkGpuTextNode> _nextLife;
};

/// The row of hearts in the map's header. A tap opens the no-more-hearts screen.
class LivesWidget final : public lkWidget, public IListener {
public:
    static void declare(Type<LivesWidget>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void livesUpdated();

    Auto<lkClickAction> _heartsClicked{"heartsClicked"};
    std::vector<Link<LifeWidget>> _hearts;
    Link<MapNextLife> _nextLife;
};

class LivesWidgetClickHandler final : public IScript {
public:
    void onRun();
};

} // namespace game
