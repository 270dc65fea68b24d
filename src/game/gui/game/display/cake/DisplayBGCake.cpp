/*
 * Lays a wall with gears, columns, a shelf and windows, of which only the shelf slides with time.
 * Layout spans the pictures and sets the columns and windows once, while the loop state shifts the
 * shelf at each render. The gears turn by endless tweens of their own.
 */
#include "game/gui/game/display/cake/DisplayBGCake.h"

#include "game/gui/Layout.h"
#include "lumenkit/core/lkTime.h"

namespace game {
namespace {

constexpr std::uint32_t wallColor = 0x544E54;
constexpr double gearDegreesPerSecond = 12;
constexpr double shelfWidthsPerSecond = 0.02;

} // namespace

void GearCluster::onCreate() {
    addGear(50, 0, 360);
    // Turns against its neighbour at the same speed, so the offset of 38 degrees between them
    // keeps the teeth meshed all the way round.
    addGear(-50, -38, -360);
}

void GearCluster::addGear(double x, double angle, double turn) {
    auto& gear = addPicture(*this, "gearLarge");
    gear.setPivot(53.5, 55.5);
    gear.setX(x);
    // One turn takes 360 / 12 = 30 seconds. It ends at the angle where it began, so the repeat
    // shows no jump.
    tween(gear, 360 / gearDegreesPerSecond)
        .fromTo(prop::rotation, angle, angle + turn)
        .ease(Ease::linear)
        .repeat(repeatForever);
}

void DisplayBGCake::declare(Type<DisplayBGCake>& type) { type.state("loop").onRender(&DisplayBGCake::loop_onRender); }

void DisplayBGCake::onCreate() {
    fillWith(wallColor, frame().height());
    // Made before the pictures, so that these are drawn over the gears.
    for (Link<GearCluster>& gears : _gears) gears = create<GearCluster>();
    _columns = addPicture(*this, "bkgShelf_column");
    _shelf = addPicture(*this, "bkgShelf_shelf");
    _windows = addPicture(*this, "bkgWindows");
    start("loop");
}

void DisplayBGCake::onRefreshLayout() {
    Backdrop::onRefreshLayout();
    // The gears land somewhere new at every layout.
    for (int i = 0; i < std::ssize(_gears); ++i) {
        auto& gears = _gears[static_cast<std::size_t>(i)]->gpuTransform();
        // The clusters start from 24, 236, 448 and 660, each shifted by up to 40.
        gears.setX(24 + 212 * i + lk::irand(0, 40));
        gears.setY(38 + lk::irand(0, 20));
        gears.setRotation(lk::irand(-45, 45));
    }
    span(_shelf, 76);
    span(_columns, 126);
    span(_windows, 136);
    scroll(_columns, 64);
    scroll(_windows, 0);
}

void DisplayBGCake::loop_onRender() {
    _scrolled += lkTime::renderDeltaTS() * shelfWidthsPerSecond;
    const double width = pictureWidth(_shelf);
    // Progress is kept in widths, so the shelf holds its place in the pattern if a layout changes
    // its size. At 0.02 widths a second one whole width takes 50 seconds.
    scroll(_shelf, _scrolled * width, width);
}

} // namespace game
