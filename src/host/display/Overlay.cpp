/*
 * Keeps a picture of the stage, cropped to its painted pixels, and redraws it only when the
 * revision or scale differs.
 */
#include "host/display/Overlay.h"

#include "host/display/Canvas.h"
#include "host/runtime/Stage.h"

namespace host {

bool Overlay::update(const Stage& stage, double scale) {
    if (stage.revision() == _revision && scale == _scale) return false;
    _revision = stage.revision();
    _scale = scale;

    const Matrix toPixels = Matrix::scaling(scale, scale);
    const Rect screen = toPixels.apply(Rect{0, 0, stage.size().width, stage.size().height});
    const Rect pixels = wholePixels(stage.paintedBounds(toPixels).intersected(screen));
    // The area goes back to stage units: at scale 2, 40 pixels cover 20.
    _area = Matrix::scaling(1 / scale, 1 / scale).apply(pixels);
    _bitmap = Bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // The crop's corner moves to the bitmap's origin.
    if (!_bitmap.empty()) drawInto(_bitmap, stage, toPixels.then(Matrix::translation(-pixels.x, -pixels.y)));
    return true;
}

} // namespace host
