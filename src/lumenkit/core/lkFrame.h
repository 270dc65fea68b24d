#pragma once

#include "lumenkit/lkObject.h"

namespace lumenkit {

/// A widget's size. Each side is absolute, or a share of the parent's; the whole of it until set.
class lkFrame final : public lkObject {
public:
    double width() const { return _size.width; }
    double height() const { return _size.height; }
    Size size() const { return _size; }
    Point center() const { return {_size.width / 2, _size.height / 2}; }

    void setWidth(double width) { set(_width, {width, false}); }
    void setHeight(double height) { set(_height, {height, false}); }
    void setSize(double width, double height);
    void setSize(Size size) { setSize(size.width, size.height); }
    void setPWidth(double share) { set(_width, {share, true}); }
    void setPHeight(double share) { set(_height, {share, true}); }

    /// Without a parent given: the frame of the widget that created the owner, else the scene.
    void refresh(const lkFrame* parent = nullptr);

    /// The frame's rectangle, moved in from each side.
    Rect subRect(int borderX, int borderY) const;
    Rect subRect(int border) const { return subRect(border, border); }
    void logInfo() const;

private:
    struct Side {
        double value = 1;
        bool proportional = true;

        double within(double parent) const { return proportional ? value * parent : value; }
    };

    void onCreate() override { refresh(); }
    void set(Side& side, Side value);
    Size parentSize() const;

    Side _width, _height;
    Size _size;
};

} // namespace lumenkit
