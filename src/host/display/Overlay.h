#pragma once

#include <cstdint>
#include <utility>

#include "host/runtime/Bitmap.h"
#include "host/runtime/Geometry.h"

namespace host {

class Stage;

/// The picture of the classic tree, to be blended over the GPU's.
class Overlay {
public:
    /// Draws the stage again if its look or the scale (window pixels to a stage pixel) has changed, and tells whether
    /// it did. Otherwise it costs two comparisons.
    bool update(const Stage& stage, double scale = 1);

    /// Empty when nothing is visible, or once taken.
    const Bitmap& bitmap() const { return _bitmap; }
    /// Hands the picture on: a whole screen's worth costs about as much to copy as to draw.
    Bitmap takeBitmap() { return std::exchange(_bitmap, {}); }
    /// The part of the stage that the bitmap covers.
    const Rect& area() const { return _area; }

private:
    Bitmap _bitmap;
    Rect _area;
    std::uint64_t _revision = 0;
    double _scale = 0;
};

} // namespace host
