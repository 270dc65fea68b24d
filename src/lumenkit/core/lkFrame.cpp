/*
 * Resolves the two requested sides of a frame into one concrete size. Each setter stores its side
 * and recomputes at once; a later change of the parent's size counts only when refresh runs again.
 */
#include "lumenkit/core/lkFrame.h"

#include "lumenkit/lkWidget.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

void lkFrame::set(Side& side, Side value) {
    side = value;
    refresh();
}

void lkFrame::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Size lkFrame::parentSize() const {
    const auto* owner = creatorAs<lkCreation>();
    lkWidget* parent = owner ? owner->creatorAs<lkWidget>() : nullptr;
    return parent ? parent->frame().size() : lk::scene().size();
}

void lkFrame::refresh(const lkFrame* parent) {
    const Size room = parent ? parent->size() : parentSize();
    // In a room 800 wide, a share of 0.5 gives 400, while an absolute 300 stays 300.
    _size = {_width.within(room.width), _height.within(room.height)};
}

Rect lkFrame::subRect(int borderX, int borderY) const {
    const Point border{static_cast<double>(borderX), static_cast<double>(borderY)};
    // For a 100 by 50 frame, borders of 10 and 5 give the corners (10, 5) and (90, 45).
    return Rect::between(border, Point{width(), height()} - border);
}

void lkFrame::logInfo() const {
    if (creator()) creator()->log("frame", width(), height());
}

} // namespace lumenkit
