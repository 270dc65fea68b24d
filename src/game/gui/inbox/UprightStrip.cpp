#include "game/gui/inbox/UprightStrip.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

UprightStrip& UprightStrip::setup(std::string_view top, std::string_view middle, std::string_view bottom) {
    _middle = addPicture(*this, middle);
    _top = addPicture(*this, top);
    _bottom = addPicture(*this, bottom);
    _capsHeight = _top->height() + _bottom->height();
    frame().setSize(_bottom->width(), _capsHeight);
    return *this;
}

void UprightStrip::span(double top, double height) {
    setTransformY(top);
    frame().setHeight(height);

    const double capScale = std::min(1.0, height / _capsHeight);
    _top->setScaleY(capScale);
    _bottom->setScaleY(capScale);
    _bottom->setY(height - _bottom->height());

    // The middle reaches under both caps, so that no seam shows at any scale.
    constexpr double overlap = 1;
    _middle->setVisible(height > _capsHeight);
    _middle->setY(_top->height() - overlap);
    _middle->setHeight(std::max(0.0, height - _capsHeight) + 2 * overlap);
}

} // namespace game
