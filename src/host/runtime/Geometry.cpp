/*
 * Computes unions, overlaps and transformed bounds by passing the least and greatest coordinates
 * to Rect::between, and builds and inverts affine matrices.
 */
#include "host/runtime/Geometry.h"

namespace host {

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const {
    const Rect overlap = between({std::max(x, other.x), std::max(y, other.y)},
                                 {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    // Rectangles that lie apart give a negative size: x ranges 0 to 10 and 20 to 30 give width
    // -10. That becomes the zero rectangle.
    return overlap.empty() ? Rect{} : overlap;
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

// A rotation or a negative scale can make any corner the outermost, so all four count.
Rect Matrix::apply(const Rect& rect) const {
    const Point p = apply(Point{rect.x, rect.y});
    const Point q = apply(Point{rect.right(), rect.y});
    const Point r = apply(Point{rect.x, rect.bottom()});
    const Point s = apply(Point{rect.right(), rect.bottom()});
    return Rect::between({std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y})},
                         {std::max({p.x, q.x, r.x, s.x}), std::max({p.y, q.y, r.y, s.y})});
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // Also refuses a subnormal, infinite or NaN determinant, not just zero, before it divides.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace host
