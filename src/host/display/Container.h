#pragma once

#include "host/display/DisplayObject.h"

namespace host {

class Container : public Parent<DisplayObject> {
public:
    // A container gains ink only through a change it is told of, so until then it has never been seen: an empty one
    // added or moved leaves the picture as it was.
    Container() { _wasPainted = false; }

    /// When off, the container is the target of whatever hits its children.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool enabled) { _pointerChildren = enabled; }

protected:
    void draw(cairo_t* context, double alpha) const override;
    bool covers(Point local) const override;
    bool hasInk() const override { return _childrenHaveInk; }
    Rect inkBounds(const Matrix& transform) const override;
    void trace(cairo_t* context) const override;
    Pick pick(Point local) override;
    void changed() override;
    void childCameOrWent(const DisplayObject& child) override;

    /// Whether the point is on what the container shows beneath its children.
    virtual bool coversItself(Point /*local*/) const { return false; }

private:
    bool _pointerChildren = true;
    bool _childrenHaveInk = false;
};

} // namespace host
