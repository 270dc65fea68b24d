#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/runtime/Geometry.h"

namespace host {

/// What the objects of both display trees have in common: a transform and a place under a parent.
/// Always owned through std::shared_ptr; a parent shares its children.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() = default;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    /// In radians, clockwise on screen.
    double rotation() const { return _rotation; }
    /// The local point that sits at (x, y), and about which the object scales and turns.
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }

    // These ignore a value that is not finite.
    void setX(double x) { setTransformPart(_x, x); }
    void setY(double y) { setTransformPart(_y, y); }
    void setScaleX(double scale) { setTransformPart(_scaleX, scale); }
    void setScaleY(double scale) { setTransformPart(_scaleY, scale); }
    void setRotation(double radians) { setTransformPart(_rotation, radians); }
    void setPivotX(double x) { setTransformPart(_pivotX, x); }
    void setPivotY(double y) { setTransformPart(_pivotY, y); }
    /// Held between 0 and 1.
    void setAlpha(double alpha);
    void setVisible(bool visible);

    /// From local coordinates to the parent's.
    const Matrix& matrix() const {
        if (_matrixStale) updateMatrix();
        return _matrix;
    }
    /// From local coordinates to those of `space`; with none, to the stage's.
    Matrix matrixTo(const SceneObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The rectangle around the content, in local coordinates.
    virtual Rect localBounds() const { return {}; }
    /// The upright rectangle around the content once transformed.
    virtual Rect boundsUnder(const Matrix& transform) const { return transform.apply(localBounds()); }
    /// The bounds in the coordinates of `space`; with none, in the stage's.
    Rect boundsIn(const SceneObject* space) const { return boundsUnder(matrixTo(space)); }
    /// The bounds in the parent's coordinates.
    Rect bounds() const { return boundsUnder(matrix()); }

    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the object to that size; an empty one stays at scale 1.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    SceneObject* parent() const { return _parent; }
    /// The topmost ancestor, or the object itself.
    const SceneObject& root() const;
    /// True for the object itself and for everything below it.
    bool contains(const SceneObject& other) const;

    // These three do nothing without a parent.
    void removeFromParent();
    void moveToFront();
    void moveToBack();

protected:
    /// Called after a change of transform, opacity, visibility or children.
    virtual void changed() {}

private:
    template <class Child>
    friend class Parent;

    virtual void dropChild(SceneObject&) {}
    virtual void reorderChild(SceneObject&, std::size_t /*index*/) {}

    void setTransformPart(double& part, double value) {
        if (part == value || !std::isfinite(value)) return;
        part = value;
        _matrixStale = true;
        changed();
    }
    void updateMatrix() const;

    // Painting a frame reads these first ones of every object, so they share as few cache lines as they can.
    mutable Matrix _matrix;
    double _alpha = 1, _scaleX = 1, _scaleY = 1;
    bool _visible = true;
    mutable bool _matrixStale = false;
    SceneObject* _parent = nullptr;
    double _x = 0, _y = 0, _rotation = 0, _pivotX = 0, _pivotY = 0;
    std::string _name;
};

/// The base of a tree's container: a `Child` (that tree's kind of SceneObject) that holds others, back to front.
template <class Child>
class Parent : public Child {
public:
    using Children = std::vector<std::shared_ptr<Child>>;

    ~Parent() override { orphanChildren(); }

    const Children& children() const { return _children; }

    /// Puts the child above its new siblings, taking it from wherever it was.
    void addChild(std::shared_ptr<Child> child) { addChildAt(std::move(child), _children.size()); }

    /// An index past the end means the front. An ancestor is refused, as it would make a loop.
    void addChildAt(std::shared_ptr<Child> child, std::size_t index) {
        if (!child || child->contains(*this)) return;
        child->removeFromParent();
        child->SceneObject::_parent = this;
        const Child& added = *child;
        _children.insert(_children.begin() + std::min(index, _children.size()), std::move(child));
        childCameOrWent(added);
    }

    void removeChildren() {
        orphanChildren();
        _children.clear();
        this->changed();
    }

    Rect localBounds() const override { return boundsUnder({}); }

    Rect boundsUnder(const Matrix& transform) const override {
        Rect all{transform.tx, transform.ty, 0, 0};
        for (const auto& child : _children) all = all.united(child->boundsUnder(child->matrix().then(transform)));
        return all;
    }

protected:
    /// After a child was added, moved among its siblings or removed.
    virtual void childCameOrWent(const Child& /*child*/) { this->changed(); }

private:
    auto find(const SceneObject& child) {
        return std::ranges::find_if(_children, [&](const auto& held) { return held.get() == &child; });
    }

    void orphanChildren() {
        for (const auto& child : _children) child->SceneObject::_parent = nullptr;
    }

    void dropChild(SceneObject& child) override {
        // Should this be the last owner, the child dies only once the list is whole again.
        const auto place = find(child);
        const auto held = std::move(*place);
        _children.erase(place);
        child._parent = nullptr;
        childCameOrWent(*held);
    }

    void reorderChild(SceneObject& child, std::size_t index) override { addChildAt(*find(child), index); }

    Children _children;
};

} // namespace host
