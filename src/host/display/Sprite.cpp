#include "host/display/Sprite.h"

#include "host/display/Canvas.h"

namespace host {

namespace {

/// Room for hairlines and for lines that keep their thickness when scaled down.
constexpr double lineMargin = 2;

} // namespace

Rect Sprite::boundsUnder(const Matrix& transform) const {
    return transform.apply(_graphics.bounds()).united(Container::boundsUnder(transform));
}

void Sprite::draw(cairo_t* context, double alpha) const {
    _graphics.draw(context, alpha);
    Container::draw(context, alpha);
}

Rect Sprite::inkBounds(const Matrix& transform) const {
    const Rect children = Container::inkBounds(transform);
    return _graphics.hasInk() ? grown(transform.apply(_graphics.bounds()), lineMargin).united(children) : children;
}

void Sprite::trace(cairo_t* context) const {
    _graphics.traceFills(context);
    Container::trace(context);
}

} // namespace host
