/*
 * Builds a vertical strip from two caps and a stretching middle. setup creates the pieces in
 * drawing order and has to run before span, which divides a given height among them.
 */
#include "game/gui/inbox/UprightStrip.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

UprightStrip& UprightStrip::setup(std::string_view top, std::string_view middle, std::string_view bottom, Order order,
                                  Seams seams) {
    if (order == Order::middleFirst) _middle = addPicture(*this, middle);
    _top = addPicture(*this, top);
    if (order == Order::topFirst) _middle = addPicture(*this, middle);
    _bottom = addPicture(*this, bottom);
    // Measured before span scales the caps, so that each span compares with their full size.
    _capsHeight = _top->height() + _bottom->height();
    _topOverlap = seams == Seams::overlapping ? 1 : 0;
    _bottomOverlap = seams == Seams::abutting ? 0 : 1;
    frame().setSize(_bottom->width(), _capsHeight);
    return *this;
}

void UprightStrip::span(double top, double height) {
    setTransformY(top);
    frame().setHeight(height);

    // Squeezed, so that a middle of less than nothing never turns the picture inside out.
    const double capScale = std::min(1.0, height / _capsHeight);
    _top->setScaleY(capScale);
    _bottom->setScaleY(capScale);

    // With caps of 20 each, a height of 100 leaves 60 for the middle, while a height of 30 leaves
    // none and scales the caps to 0.75.
    const double middle = std::max(0.0, height - _capsHeight);
    _middle->setVisible(middle > 0);
    _middle->setY(_top->height() - _topOverlap);
    _middle->setHeight(middle);
    _bottom->setY(_middle->y() + middle - _bottomOverlap);
}

} // namespace game
