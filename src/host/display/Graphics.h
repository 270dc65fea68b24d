#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/display/DisplayObject.h"

namespace host {

struct Paint {
    std::uint32_t color = 0;
    double alpha = 1;
};

struct LineStyle {
    /// 0 is a hairline: one pixel at any scale.
    double thickness = 0;
    Paint paint;
    /// Whether the thickness follows the object's scale.
    bool scales = true;
    bool roundCaps = true;
};

/// A vector drawing. Each call adds to it, in the fill and line style set last.
class Graphics {
public:
    explicit Graphics(std::function<void()> changed) : _changed(std::move(changed)) {}

    /// Also forgets the fill and the line style.
    void clear();
    void setLineStyle(std::optional<LineStyle> style);

    void beginFill(Paint paint);
    /// The colours run across `box`, turned by the angle about its middle, and stay constant beyond.
    void beginGradientFill(Paint from, Paint to, const Rect& box, double radians);
    /// Closes the fill's outline.
    void endFill();

    void moveTo(Point point);
    void lineTo(Point point);
    /// A quadratic curve.
    void curveTo(Point control, Point end);
    void drawRect(const Rect& rect);
    void drawRoundedRect(const Rect& rect, double cornerRadius);
    void drawCircle(Point center, double radius);

    Rect bounds() const { return _bounds; }
    bool hasInk() const { return _hasInk; }
    /// Whether a fill holds the point, whatever its opacity.
    bool covers(Point point) const;
    void draw(cairo_t* context, double alpha) const;
    void traceFills(cairo_t* context) const;

private:
    struct Gradient {
        Paint last;
        Point start;
        Point end;
    };
    struct Fill {
        Paint paint;
        std::optional<Gradient> gradient;

        bool visible() const { return paint.alpha > 0 || (gradient && gradient->last.alpha > 0); }
    };
    /// Curves are flattened as they are added, so that one form serves drawing, bounds and hits.
    struct Contour {
        std::vector<Point> points;
        std::optional<LineStyle> line;
    };
    struct Figure {
        std::optional<Fill> fill;
        std::vector<Contour> contours;
    };

    void beginFigure(std::optional<Fill> fill);
    void addArc(Point center, double radius, int quarter);
    void include(Point point);
    static void fill(cairo_t* context, const Figure& figure, double alpha);

    std::function<void()> _changed;
    std::vector<Figure> _figures;
    std::optional<LineStyle> _line;
    Point _pen;
    bool _penDown = false;
    bool _hasInk = false;
    bool _hasBounds = false;
    Rect _bounds;
};

} // namespace host
