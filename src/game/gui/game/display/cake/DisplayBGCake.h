#pragma once

#include "game/gui/game/display/Backdrop.h"

namespace game {

/// Two meshed gears that turn for ever.
class GearCluster final : public lkWidget {
private:
    void onCreate() override;
    void addGear(double x, double angle, double turn);
};

/// The pastry shop's back wall, with a shelf that creeps along.
class DisplayBGCake final : public Backdrop {
public:
    static void declare(Type<DisplayBGCake>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void loop_onRender();

    std::array<Link<GearCluster>, 4> _gears;
    Link<lkGpuSpriteNode> _columns, _shelf, _windows;
    /// In widths of the shelf's picture.
    double _scrolled = 0;
};

} // namespace game
