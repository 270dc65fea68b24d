/*
 * Shows an arrow for either side and tilts it while pressed, by overriding the gotoDown and gotoUp
 * that ButtonNavBase calls. The overrides only rotate, so a press does not switch to the "down"
 * art.
 */
#include "game/gui/buttons/ArrowButtons.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

namespace {

struct Arrow {
    ButtonArt art;
    /// The dragon skin's arrow turns about its tip.
    Point pivot;
    double tilt;
};

constexpr Arrow leftArrow{{"arrowLeft_large_up", "arrowLeft_large_down"}, {16, 36}, 16};
constexpr Arrow rightArrow{{"arrowRight_large_up", "arrowRight_large_down"}, {134, 36}, -16};

} // namespace

void ArrowButton::show(Side side, double scale) {
    const Arrow& arrow = side == Side::left ? leftArrow : rightArrow;
    _tilt = arrow.tilt;
    back().setScale(scale);
    showArt(arrow.art);
    if (isCakeSkin()) return;
    back().setPivot(arrow.pivot.x, arrow.pivot.y);
    // Moving the art to its scaled pivot makes up for the pivot's shift: at scale 0.5 the right
    // arrow's (134, 36) goes to (67, 18).
    back().setPosition(arrow.pivot * scale);
}

void ArrowButton::gotoDown() { back().setRotation(_tilt); }

void ArrowButton::gotoUp() { back().setRotation(0); }

} // namespace game
