#include "lumenkit/render/nodes/lkShapeNode.h"

namespace lumenkit {

lkShapeNode& lkShapeNode::clear() {
    graphics().clear();
    return *this;
}

lkShapeNode& lkShapeNode::drawRect(double w, double h, Color color, double alpha, double thickness, Color color2,
                                   double alpha2) {
    return drawRoundedRect(w, h, 0, color, alpha, thickness, color2, alpha2);
}

lkShapeNode& lkShapeNode::drawRoundedRect(double w, double h, double round, Color color, double alpha, double thickness,
                                          Color color2, double alpha2) {
    fillRect(box(w, h), round, {{color, alpha}, thickness, {color2, alpha2}});
    return *this;
}

lkShapeNode& lkShapeNode::drawOffsetRect(double rx, double ry, double w, double h, Color color, double alpha,
                                         double thickness, Color color2) {
    fillOffsetRect({rx, ry}, w, h, {{color, alpha}, thickness, {color2}});
    return *this;
}

lkShapeNode& lkShapeNode::drawCircle(double radius, Color color, double alpha, double thickness, Color color2,
                                     double alpha2, bool aroundOrigin) {
    fillCircle(aroundOrigin ? Point() : Point{radius, radius}, radius, {{color, alpha}, thickness, {color2, alpha2}});
    return *this;
}

lkShapeNode& lkShapeNode::drawShape(const Points& points, Color color, double alpha, double thickness, Color color2,
                                    double alpha2) {
    fillPolygon(points, {{color, alpha}, thickness, {color2, alpha2}});
    return *this;
}

lkShapeNode& lkShapeNode::drawPath(const Points& points, double thickness, Color color, double alpha) {
    strokePath(points, thickness, {color, alpha});
    return *this;
}

lkShapeNode& lkShapeNode::drawLine(double length, double thickness, Color color, double alpha) {
    return drawPath({{0, 0}, {length, 0}}, thickness, color, alpha);
}

lkShapeNode& lkShapeNode::drawRectWithGradient(double w, double h, Color color, double alpha, Color color2,
                                               double alpha2) {
    return drawRoundedRectWithGradient(w, h, 0, color, alpha, color2, alpha2);
}

lkShapeNode& lkShapeNode::drawRoundedRectWithGradient(double w, double h, double round, Color color, double alpha,
                                                      Color color2, double alpha2) {
    constexpr double slant = 55 * PI / 180;
    graphics().beginGradientFill({color, alpha}, {color2, alpha2}, box(w, h), slant);
    graphics().drawRoundedRect(box(w, h), round / 2);
    endFill();
    return *this;
}

lkShapeNode& lkShapeNode::drawCircleSegment(double degrees, double radius, Color color, double alpha) {
    const double span = std::min(360.0, std::abs(degrees));
    const int pieces = static_cast<int>(span / 45) + 1;
    const double halfStep = span * PI / 180 / (2 * pieces);
    const auto pointAt = [&](int halfSteps, double distance) {
        return Point{std::sin(halfSteps * halfStep), -std::cos(halfSteps * halfStep)} * distance;
    };

    graphics().beginFill({color, alpha});
    graphics().moveTo(pointAt(0, radius));
    for (int piece = 1; piece <= pieces; ++piece)
        graphics().curveTo(pointAt(2 * piece - 1, radius / std::cos(halfStep)), pointAt(2 * piece, radius));
    graphics().lineTo({0, 0});
    endFill();
    return *this;
}

} // namespace lumenkit
