/*
 * Sizes and colours a rectangle, as a whole or corner by corner, with corners given top row first
 * and left before right.
 */
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"

namespace lumenkit {

// A later call sets all four again, defaults included: `setup(50, 20)` also asks for white and
// full opacity.
lkGpuQuadNode& lkGpuQuadNode::setup(double width, double height, std::uint32_t color, double alpha) {
    setSize(width, height);
    setColor(color);
    setAlpha(alpha);
    return *this;
}

lkGpuQuadNode& lkGpuQuadNode::vertexColor(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                                          std::uint32_t bottomRight) {
    _quad->setCornerColors({topLeft, topRight, bottomLeft, bottomRight});
    return *this;
}

lkGpuQuadNode& lkGpuQuadNode::vertexAlpha(double topLeft, double topRight, double bottomLeft, double bottomRight) {
    _quad->setCornerAlphas({topLeft, topRight, bottomLeft, bottomRight});
    return *this;
}

} // namespace lumenkit
