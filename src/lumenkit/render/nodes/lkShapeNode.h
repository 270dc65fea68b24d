#pragma once

#include "lumenkit/render/nodes/VectorNode.h"

namespace lumenkit {

/// A vector drawing in the classic tree; most often an invisible hit area. Where there is a `thickness`, `color2` and
/// `alpha2` are the outline's. An `h` of -1 means a square.
class lkShapeNode final : public Chained<lkShapeNode, VectorNode> {
public:
    lkShapeNode& clear();

    lkShapeNode& drawRect(double w, double h = -1, Color color = white, double alpha = 1, double thickness = 0,
                          Color color2 = white, double alpha2 = 1);
    /// `round` is the diameter of the corners.
    lkShapeNode& drawRoundedRect(double w, double h = -1, double round = 0, Color color = white, double alpha = 1,
                                 double thickness = 0, Color color2 = white, double alpha2 = 1);
    /// Here an `h` of 0 means a square.
    lkShapeNode& drawOffsetRect(double rx, double ry, double w, double h = 0, Color color = white, double alpha = 1,
                                double thickness = 0, Color color2 = white);
    lkShapeNode& drawCircle(double radius, Color color = white, double alpha = 1, double thickness = 0,
                            Color color2 = white, double alpha2 = 1, bool aroundOrigin = false);
    lkShapeNode& drawShape(const Points& points, Color color = white, double alpha = 1, double thickness = 0,
                           Color color2 = white, double alpha2 = 1);

    // A thickness of 0 is a hairline. Neither scales with the node.
    lkShapeNode& drawPath(const Points& points, double thickness = 0, Color color = white, double alpha = 1);
    lkShapeNode& drawLine(double length, double thickness = 0, Color color = white, double alpha = 1);

    // These three keep the outline of the figure before.
    lkShapeNode& drawRectWithGradient(double w, double h = -1, Color color = white, double alpha = 1,
                                      Color color2 = white, double alpha2 = 1);
    lkShapeNode& drawRoundedRectWithGradient(double w, double h = -1, double round = 0, Color color = white,
                                             double alpha = 1, Color color2 = white, double alpha2 = 1);
    /// A pie slice around the origin, clockwise from 12 o'clock.
    lkShapeNode& drawCircleSegment(double degrees, double radius, Color color = white, double alpha = 1);

private:
    void onCreate() override { sprite(); }
};

} // namespace lumenkit
