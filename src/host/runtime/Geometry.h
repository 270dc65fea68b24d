/*
 * Plain value types for 2D layout, in doubles: points, sizes, rectangles and affine transforms. A
 * rectangle is stored as origin and size, and its far edges are derived by addition. Transforms
 * are chained with `then`, applied to points or rectangles, and undone with `inverse`, which may
 * give nothing.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace host {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Does not sort its corners: a `max` below `min` gives a negative size, which `empty` reports
    // and `intersected` relies on.
    static Rect between(Point min, Point max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN size counts as empty too.
    bool empty() const { return !(width > 0 && height > 0); }
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // is in one of them, not both.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const {
        // The offset goes through `next` as a point: a move by 10 followed by a scale of 2 ends as
        // a move by 20.
        const Point origin = next.apply(Point{tx, ty});
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                origin.x,
                origin.y};
    }
    std::optional<Matrix> inverse() const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace host
