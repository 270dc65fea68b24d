/*
 * Answers bounds, ink, drawing and tracing by combining its own `Graphics` with what `Container`
 * gives for the children; `coversItself` asks the drawing alone.
 */
#pragma once

#include "host/display/Container.h"
#include "host/display/Graphics.h"

namespace host {

/// A container with a vector drawing beneath its children.
class Sprite : public Container {
public:
    Graphics& graphics() { return _graphics; }

    Rect boundsUnder(const Matrix& transform) const override;

protected:
    void draw(cairo_t* context, double alpha) const override;
    bool coversItself(Point local) const override { return _graphics.covers(local); }
    bool hasInk() const override { return _graphics.hasInk() || Container::hasInk(); }
    Rect inkBounds(const Matrix& transform) const override;
    void trace(cairo_t* context) const override;

private:
    // The callback routes the drawing's notifications to this sprite's `changed()`.
    Graphics _graphics{[this] { changed(); }};
};

} // namespace host
