/*
 * Combines position, scale, rotation and pivot into one matrix, rebuilt when stale, and climbs the
 * parent links to convert between coordinate spaces. Width and height are not stored; setting one
 * becomes a scale. Removal and reordering are handed to the parent, which owns the list.
 */
#include "host/runtime/SceneObject.h"

#include <limits>

namespace host {

void SceneObject::setAlpha(double alpha) {
    // NaN would pass through the clamp and, being unequal to itself, report a change on every
    // call.
    if (std::isnan(alpha)) return;
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (_alpha == alpha) return;
    _alpha = alpha;
    changed();
}

void SceneObject::setVisible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    changed();
}

void SceneObject::updateMatrix() const {
    // With the pivot at the origin, scaling and turning leave it in place, and x then carries it
    // to its spot: pivot 10, scale 2 and x 50 put local 10 at 50 and local 15 at 60.
    _matrix = Matrix::translation(-_pivotX, -_pivotY).then(Matrix::scaling(_scaleX, _scaleY));
    if (_rotation != 0) _matrix = _matrix.then(Matrix::rotation(_rotation));
    _matrix.tx += _x;
    _matrix.ty += _y;
    _matrixStale = false;
}

Matrix SceneObject::matrixTo(const SceneObject* space) const {
    Matrix total;
    const SceneObject* step = this;
    for (; step && step != space; step = step->_parent) total = total.then(step->matrix());
    if (step == space) return total;
    // A space that is no ancestor is reached through the root; if its matrix has no inverse, the
    // result stays in root coordinates.
    return total.then(space->matrixTo(nullptr).inverse().value_or(Matrix{}));
}

Point SceneObject::localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }

Point SceneObject::globalToLocal(Point global) const {
    const auto inverse = matrixTo(nullptr).inverse();
    return inverse ? inverse->apply(global) : Point{};
}

void SceneObject::setWidth(double width) {
    const double unscaled = boundsUnder(Matrix::scaling(1, _scaleY).then(Matrix::rotation(_rotation))).width;
    setScaleX(unscaled > 0 ? width / unscaled : 1);
}

void SceneObject::setHeight(double height) {
    const double unscaled = boundsUnder(Matrix::scaling(_scaleX, 1).then(Matrix::rotation(_rotation))).height;
    setScaleY(unscaled > 0 ? height / unscaled : 1);
}

const SceneObject& SceneObject::root() const { return _parent ? _parent->root() : *this; }

bool SceneObject::contains(const SceneObject& other) const {
    return &other == this || (other._parent && contains(*other._parent));
}

void SceneObject::removeFromParent() {
    if (_parent) _parent->dropChild(*this);
}

void SceneObject::moveToFront() {
    if (_parent) _parent->reorderChild(*this, std::numeric_limits<std::size_t>::max());
}

void SceneObject::moveToBack() {
    if (_parent) _parent->reorderChild(*this, 0);
}

} // namespace host
