/*
 * Records vector calls as figures, each a fill with its contours, and replays them for drawing,
 * hit tests and mask outlines. Curves, rectangles and arcs all end in lineTo, the one place that
 * stores points, grows the bounds, notes ink and reports the change. Changing the fill starts a
 * new figure unless the last is still blank; moving the pen or changing the line style makes the
 * next line open a new contour.
 */
#include "host/display/Graphics.h"

#include <numbers>

#include "host/display/Canvas.h"

namespace host {

namespace {

constexpr int stepsPerCurve = 24;

/// Whether a ray from the point to the right crosses the polygon an odd number of times.
bool encloses(const std::vector<Point>& polygon, Point point) {
    bool inside = false;
    // The polygon must not be empty. Starting from the last point brings in the closing edge, so
    // an open contour is tested as if closed.
    Point a = polygon.back();
    for (const Point b : polygon) {
        // Comparing both ends with the same strict sign counts a shared corner once and skips
        // level edges, so the division never meets zero. For a square from 0 to 10 and the point
        // (5, 5), only the right edge counts: inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
        a = b;
    }
    return inside;
}

void tracePolyline(cairo_t* context, const std::vector<Point>& points) {
    // Without a current point, cairo takes the first line_to as a move, so no line joins this
    // contour to the one before.
    cairo_new_sub_path(context);
    for (const Point point : points) cairo_line_to(context, point.x, point.y);
    // Closing gives the ends a join instead of two caps.
    if (points.front() == points.back()) cairo_close_path(context);
}

void stroke(cairo_t* context, const LineStyle& style, double alpha) {
    const SavedState saved(context);
    // The path was fixed in device space when it was traced, so resetting the matrix now alters
    // only the pen's width.
    if (!style.scales || style.thickness <= 0) cairo_identity_matrix(context);
    cairo_set_line_width(context, style.thickness > 0 ? style.thickness : 1);
    cairo_set_line_cap(context, style.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    setColor(context, style.paint.color, style.paint.alpha * alpha);
    cairo_stroke(context);
}

void addStop(cairo_pattern_t* pattern, double offset, Paint paint, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, channel(paint.color, 16), channel(paint.color, 8),
                                      channel(paint.color, 0), paint.alpha * alpha);
}

} // namespace

void Graphics::clear() {
    *this = Graphics(std::move(_changed));
    // The callback has come back through the temporary drawing by now and can be called.
    _changed();
}

void Graphics::setLineStyle(std::optional<LineStyle> style) {
    _line = style;
    // A contour has a single line style, so the next line must open a new one. The pen keeps its
    // place.
    _penDown = false;
}

void Graphics::beginFill(Paint paint) { beginFigure(Fill{paint}); }

void Graphics::beginGradientFill(Paint from, Paint to, const Rect& box, double radians) {
    // The slope below divides by both sides of the box.
    if (box.empty()) return beginFill(from);
    // The gradient is laid out in a unit square, turned, and then stretched over the box; its bands stretch with it.
    const Point slope{std::cos(radians) / box.width, std::sin(radians) / box.height};
    // Half a step along the slope changes the gradient by 0.5, so the ends lie at 0 and 1. For a
    // box 200 wide and an angle of 0, the slope is 1/200 and half is 100: from the left edge to
    // the right.
    const Point half = slope * (0.5 / (slope.x * slope.x + slope.y * slope.y));
    beginFigure(Fill{from, Gradient{to, box.center() - half, box.center() + half}});
}

void Graphics::endFill() { beginFigure(std::nullopt); }

void Graphics::beginFigure(std::optional<Fill> fill) {
    // A pen that is down proves that a figure and a contour exist. The closing line is a real one,
    // so it is also stroked in the current line style.
    if (_penDown && _figures.back().fill) {
        const Point start = _figures.back().contours.back().points.front();
        if (_pen != start) lineTo(start);
    }
    if (_figures.empty() || !_figures.back().contours.empty()) _figures.emplace_back();
    _figures.back().fill = fill;
    _penDown = false;
}

void Graphics::moveTo(Point point) {
    // No contour is opened yet, so moves alone never leave one without points, which tracing and
    // hit tests could not take.
    _pen = point;
    _penDown = false;
}

void Graphics::lineTo(Point point) {
    // One sum catches a NaN or an infinity in either point. If the pen itself is bad, lines are
    // dropped until the next moveTo.
    if (!std::isfinite(_pen.x + _pen.y + point.x + point.y)) return;
    if (_figures.empty()) _figures.emplace_back();
    Figure& figure = _figures.back();
    if (!std::exchange(_penDown, true)) {
        figure.contours.push_back({{_pen}, _line});
        include(_pen);
    }
    figure.contours.back().points.push_back(point);
    include(point);
    _pen = point;
    // Ink and bounds are settled before the notice, so whoever hears it can already ask for them.
    _hasInk = _hasInk || (figure.fill && figure.fill->visible()) || (_line && _line->paint.alpha > 0);
    _changed();
}

void Graphics::curveTo(Point control, Point end) {
    // The start is copied because lineTo moves the pen. From (0, 0) by control (10, 20) to (20,
    // 0), step 12 gives (10, 10).
    const Point start = _pen;
    for (int step = 1; step <= stepsPerCurve; ++step) {
        const double t = static_cast<double>(step) / stepsPerCurve;
        lineTo(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    }
}

void Graphics::drawRect(const Rect& rect) {
    moveTo({rect.x, rect.y});
    lineTo({rect.right(), rect.y});
    lineTo({rect.right(), rect.bottom()});
    lineTo({rect.x, rect.bottom()});
    lineTo({rect.x, rect.y});
}

void Graphics::drawRoundedRect(const Rect& rect, double cornerRadius) {
    const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    // Written as a negation so that a NaN radius falls back to the plain rectangle too.
    if (!(radius > 0)) return drawRect(rect);
    const Rect centers = grown(rect, -radius);
    // The outline starts at the lower end of the right side and runs through the bottom right,
    // bottom left, top left and top right corners. For 100 by 60 at the origin with radius 10,
    // that is (100, 50).
    const Point start{rect.right(), centers.bottom()};
    moveTo(start);
    addArc({centers.right(), centers.bottom()}, radius, 0);
    addArc({centers.x, centers.bottom()}, radius, 1);
    addArc({centers.x, centers.y}, radius, 2);
    addArc({centers.right(), centers.y}, radius, 3);
    // The arcs' sines and cosines are rounded, so the exact start is added again for tracePolyline
    // to find both ends equal.
    lineTo(start);
}

void Graphics::drawCircle(Point center, double radius) {
    drawRoundedRect(grown({center.x, center.y, 0, 0}, radius), radius);
}

void Graphics::addArc(Point center, double radius, int quarter) {
    for (int step = 0; step <= stepsPerCurve; ++step) {
        const double angle = (quarter + static_cast<double>(step) / stepsPerCurve) * std::numbers::pi / 2;
        lineTo(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
}

void Graphics::include(Point point) {
    const Rect dot = grown({point.x, point.y, 0, 0}, _line ? _line->thickness / 2 : 0);
    // The first point replaces the initial bounds, which would otherwise pull in the origin.
    if (!std::exchange(_hasBounds, true)) _bounds = dot;
    _bounds = Rect::between({std::min(_bounds.x, dot.x), std::min(_bounds.y, dot.y)},
                            {std::max(_bounds.right(), dot.right()), std::max(_bounds.bottom(), dot.bottom())});
}

bool Graphics::covers(Point point) const {
    if (!_bounds.contains(point)) return false;
    const auto isInside = [&](const Contour& contour) { return encloses(contour.points, point); };
    return std::ranges::any_of(_figures, [&](const Figure& figure) {
        // Contours of one figure cut holes in each other, as the fill rule does when drawing: a
        // point within a square and a circle inside it counts 2, so it is not covered.
        return figure.fill && std::ranges::count_if(figure.contours, isInside) % 2 == 1;
    });
}

void Graphics::draw(cairo_t* context, double alpha) const {
    for (const Figure& figure : _figures) {
        if (figure.fill && figure.fill->visible()) fill(context, figure, alpha);
        for (const Contour& contour : figure.contours) {
            if (!contour.line) continue;
            tracePolyline(context, contour.points);
            stroke(context, *contour.line, alpha);
        }
    }
}

void Graphics::fill(cairo_t* context, const Figure& figure, double alpha) {
    const SavedState saved(context);
    const auto& [paint, gradient] = *figure.fill;
    if (gradient) {
        cairo_pattern_t* pattern =
            cairo_pattern_create_linear(gradient->start.x, gradient->start.y, gradient->end.x, gradient->end.y);
        addStop(pattern, 0, paint, alpha);
        addStop(pattern, 1, gradient->last, alpha);
        cairo_set_source(context, pattern);
        // The context holds its own reference to the pattern, so this one can go at once.
        cairo_pattern_destroy(pattern);
    } else {
        setColor(context, paint.color, paint.alpha * alpha);
    }
    // The contours must share one path for the even-odd rule to cut holes.
    for (const Contour& contour : figure.contours) tracePolyline(context, contour.points);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(context);
}

void Graphics::traceFills(cairo_t* context) const {
    for (const Figure& figure : _figures) {
        if (!figure.fill) continue;
        for (const Contour& contour : figure.contours) tracePolyline(context, contour.points);
    }
}

} // namespace host
