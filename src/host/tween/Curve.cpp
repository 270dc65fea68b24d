/*
 * Evaluates smooth curves through given values and turns a pair of them into a path of even speed.
 * `CurvePath` measures its curves once, in the constructor, and `at` then looks up which curve
 * position lies at a given share of the length. `heading` is derived from `at`.
 */
#include "host/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace host {

double Curve::at(double progress) const {
    // Needs at least one value, as the subtraction would wrap around on an empty list.
    const std::size_t last = _values.size() - 1;
    if (last == 0 || progress == 1) return _values.back();

    // An ease that overshoots carries on along the first or last stretch.
    const double position = progress * static_cast<double>(last);
    // Keeps a value on either side. With four values, 0.5 gives position 1.5, so index 1 and `t`
    // 0.5; 1.1 gives 3.3, so index 2 and `t` 1.3.
    const auto index = static_cast<std::size_t>(std::clamp(position, 0.0, static_cast<double>(last - 1)));
    const double t = position - static_cast<double>(index);
    const double from = _values[index];
    const double to = _values[index + 1];
    const double change = to - from;
    // The slope at an inner value is half the difference of its neighbours; at either end it is
    // that of the straight line.
    const double slopeIn = index == 0 ? change : (to - _values[index - 1]) / 2;
    const double slopeOut = index + 1 == last ? change : (_values[index + 2] - from) / 2;
    // A straight line plus a bend that vanishes at both ends. For the values 0, 10, 10, halfway
    // along the first stretch: 5 + 0.25 * 2.5 = 5.625.
    return from + t * change + t * (1 - t) * ((slopeIn - change) * (1 - t) - (slopeOut - change) * t);
}

CurvePath::CurvePath(std::vector<Point> points) {
    // A point repeated in a row would make the curve swing past it and back. Only neighbours are
    // merged, so a path may still return to an earlier point.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Point point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    _x = Curve(std::move(xs));
    _y = Curve(std::move(ys));

    // Three points give 48 steps and 49 distances. The length is the sum of the short straight
    // strides between them.
    const int steps = static_cast<int>(points.size()) * 16;
    _distances.push_back(0);
    for (int step = 1; step <= steps; ++step) {
        const Point stride = onCurves(1.0 * step / steps) - onCurves((step - 1.0) / steps);
        _distances.push_back(_distances.back() + stride.length());
    }
}

Point CurvePath::at(double progress) const {
    // Outside the range the curves themselves carry on, which serves eases that overshoot. A path
    // without length has nothing to divide by.
    if (progress <= 0 || progress >= 1 || !(_distances.back() > 0)) return onCurves(progress);
    const double distance = progress * _distances.back();
    // Leaving out the first and last entries ensures that both `after[-1]` and `*after` exist.
    const auto after = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    // Goes back from the entry found by the share not yet covered. With distances 0, 4, 10 and a
    // distance of 7, it is 2 - 3 / 6 = 1.5.
    const double step = static_cast<double>(after - _distances.begin()) - (*after - distance) / (*after - after[-1]);
    return onCurves(step / static_cast<double>(_distances.size() - 1));
}

double CurvePath::heading(double progress) const {
    constexpr double reach = 1e-4;
    // Looks slightly to both sides. At the ends this reaches outside 0 to 1, where `at` still
    // gives a direction.
    const Point direction = at(progress + reach) - at(progress - reach);
    return std::atan2(direction.y, direction.x);
}

} // namespace host
