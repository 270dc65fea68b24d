/*
 * A text field that is put straight on a stage, takes its place from a checked rectangle and can
 * be drawn into a bitmap of its own.
 */
#include "host/display/NativeTextField.h"

#include "host/runtime/Stage.h"

namespace host {

NativeTextField::NativeTextField(bool multiline) { setOptions({.multiline = multiline, .wordWrap = multiline}); }

void NativeTextField::setStage(Stage* stage) {
    if (stage)
        stage->addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    else
        removeFromParent();
}

void NativeTextField::setViewport(const Rect& viewport) {
    constexpr double limit = 8192;
    // Negating the left and top lets one limit serve four sides: x = -9000 gives 9000 and is
    // refused.
    if (viewport.empty() || std::max({-viewport.x, -viewport.y, viewport.right(), viewport.bottom()}) > limit) return;
    setX(viewport.x);
    setY(viewport.y);
    setWidth(viewport.width);
    setHeight(viewport.height);
}

Bitmap NativeTextField::snapshot() const {
    // Rounding up keeps a partly filled last column: 100.2 becomes 101.
    Bitmap bitmap(static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height())));
    drawInto(bitmap, *this);
    return bitmap;
}

} // namespace host
