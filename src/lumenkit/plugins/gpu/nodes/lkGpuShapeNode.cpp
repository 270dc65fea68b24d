/*
 * Makes a new shape for every drawing call and hands it to `replaceContent`, so position and scale
 * carry over but an earlier colour does not; `setColor` before the first drawing is dropped.
 */
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"

namespace lumenkit {

lkGpuShapeNode& lkGpuShapeNode::drawRoundedRect(double width, double height, double radius, std::uint32_t color) {
    replaceContent(std::make_shared<host::gpu::Shape>(Rect{0, 0, width, height == -1 ? width : height}, radius, color));
    return *this;
}

lkGpuShapeNode& lkGpuShapeNode::drawCircle(double radius, std::uint32_t color) {
    replaceContent(host::gpu::Shape::circle(radius, color));
    return *this;
}

void lkGpuShapeNode::setColor(std::uint32_t color) {
    if (shape()) shape()->setColor(color);
}

} // namespace lumenkit
