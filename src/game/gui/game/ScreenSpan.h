#pragma once

#include "lumenkit/lkWidget.h"

namespace game {

/// The frame of a widget as wide as the screen, widened again to the screen's edges after the layout scaled it down.
inline lumenkit::Rect screenSpan(lumenkit::lkWidget& widget) {
    const auto [width, height] = widget.frame().size();
    const double span = widget.transformScale() > 0 ? width / widget.transformScale() : width;
    return {(width - span) / 2, 0, span, height};
}

} // namespace game
