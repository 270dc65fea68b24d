/*
 * Declares a display object that shares ownership of a read-only bitmap, so one picture can appear
 * in several views.
 */
#pragma once

#include "host/display/DisplayObject.h"
#include "host/runtime/Bitmap.h"

namespace host {

/// Shows a bitmap. Pointer events on it go to its parent.
class BitmapView : public DisplayObject {
public:
    explicit BitmapView(std::shared_ptr<const Bitmap> bitmap = nullptr, bool smoothing = false);

    // Null while there is no picture.
    const std::shared_ptr<const Bitmap>& bitmap() const { return _bitmap; }
    void setBitmap(std::shared_ptr<const Bitmap> bitmap);
    void setSmoothing(bool smoothing);

    Rect localBounds() const override;

private:
    void draw(cairo_t* context, double alpha) const override;
    // Tells only whether a bitmap is set; one without pixels still counts.
    bool hasInk() const override { return _bitmap != nullptr; }

    std::shared_ptr<const Bitmap> _bitmap;
    bool _smoothing;
};

} // namespace host
