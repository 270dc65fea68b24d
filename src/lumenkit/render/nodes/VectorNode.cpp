/*
 * Draws filled and stroked figures into a sprite that is created when first needed. Filled figures
 * run from `beginFill`, which sets outline and fill, through the shape itself to `endFill`, which
 * also refreshes the node; a stroked path has no fill and refreshes on its own.
 */
#include "lumenkit/render/nodes/VectorNode.h"

#include <span>

namespace lumenkit {

host::Sprite& VectorNode::sprite() {
    if (!content()) setContent(std::make_shared<host::Sprite>());
    return dynamic_cast<host::Sprite&>(*content());
}

// Does nothing when there is no content or it is not a display object.
void VectorNode::drop(int distance) {
    if (auto* object = dynamic_cast<host::DisplayObject*>(content().get())) {
        object->setDropShadow(host::DropShadow{.distance = static_cast<double>(distance),
                                               .angleDegrees = 49,
                                               .color = 0x777777,
                                               .alpha = 0.8,
                                               .blur = 4,
                                               .strength = 0.7});
    }
}

void VectorNode::fillRect(const Rect& rect, double round, const Style& style) {
    // `round` is a diameter and the drawing call gets half of it: 10 gives corners of radius 5.
    beginFill(style).drawRoundedRect(rect, round / 2);
    endFill();
}

void VectorNode::fillOffsetRect(Point corner, double width, double height, const Style& style) {
    // Here a height of 0 means a square, whereas `box` uses -1 for that.
    fillRect({corner.x, corner.y, width, height == 0 ? width : height}, 0, style);
}

void VectorNode::fillCircle(Point center, double radius, const Style& style) {
    beginFill(style).drawCircle(center, radius);
    endFill();
}

void VectorNode::fillPolygon(const Points& points, const Style& style) {
    beginFill(style);
    addPolyline(points);
    endFill();
}

void VectorNode::strokePath(const Points& points, double thickness, host::Paint paint) {
    graphics().setLineStyle(host::LineStyle{thickness, paint, false, false});
    addPolyline(points);
    refresh();
}

host::Graphics& VectorNode::beginFill(const Style& style) {
    host::Graphics& surface = graphics();
    // The empty style matters: it keeps the outline of an earlier figure from carrying over.
    surface.setLineStyle(style.thickness > 0 ? std::optional(host::LineStyle{style.thickness, style.outline})
                                             : std::nullopt);
    surface.beginFill(style.fill);
    return surface;
}

void VectorNode::endFill() {
    graphics().endFill();
    refresh();
}

void VectorNode::addPolyline(const Points& points) {
    // `front` and `subspan(1)` both need at least one point.
    if (points.empty()) return;
    graphics().moveTo(points.front());
    for (const Point point : std::span(points).subspan(1)) graphics().lineTo(point);
}

void VectorNode::prepareFromTemplate(const host::Xml& entry) {
    // A template without a height gives -1, which `box` turns into a square.
    fillRect(box(entry.number("width"), entry.number("height", -1)), 0, {.fill = {white}});
}

} // namespace lumenkit
