/*
 * Places one bitmap in the display tree at its natural size, with its top left corner at the
 * origin, and reports each change of picture or smoothing so that it can be drawn again.
 */
#include "host/display/BitmapView.h"

#include "host/display/Canvas.h"

namespace host {

BitmapView::BitmapView(std::shared_ptr<const Bitmap> bitmap, bool smoothing)
    : _bitmap(std::move(bitmap)), _smoothing(smoothing) {
    setPointerEnabled(false);
}

void BitmapView::setBitmap(std::shared_ptr<const Bitmap> bitmap) {
    _bitmap = std::move(bitmap);
    changed();
}

void BitmapView::setSmoothing(bool smoothing) {
    _smoothing = smoothing;
    changed();
}

Rect BitmapView::localBounds() const {
    // Without a bitmap the view is empty, and draw does nothing.
    if (!_bitmap) return {};
    return {0, 0, static_cast<double>(_bitmap->width()), static_cast<double>(_bitmap->height())};
}

void BitmapView::draw(cairo_t* context, double alpha) const {
    if (_bitmap) paintBitmap(context, *_bitmap, alpha, _smoothing);
}

} // namespace host
