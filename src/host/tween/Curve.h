#pragma once

#include <vector>

#include "host/runtime/Geometry.h"

namespace host {

/// A smooth (Catmull-Rom) curve through at least one value.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<double> values) : _values(std::move(values)) {}

    /// The first value at 0, the last at 1, the others evenly between.
    double at(double progress) const;

private:
    std::vector<double> _values;
};

/// A smooth curve through at least one point, travelled at an even pace.
class CurvePath {
public:
    explicit CurvePath(std::vector<Point> points);

    Point at(double progress) const;
    /// The direction of travel, in radians.
    double heading(double progress) const;

private:
    Point onCurves(double position) const { return {_x.at(position), _y.at(position)}; }

    Curve _x;
    Curve _y;
    std::vector<double> _distances; ///< from the start to evenly spaced positions on the curves
};

} // namespace host
