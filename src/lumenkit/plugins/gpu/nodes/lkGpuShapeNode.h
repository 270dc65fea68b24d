#pragma once

#include "host/gpu/Shape.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"

namespace lumenkit {

/// One filled shape; each drawing call replaces the last: `_pill->drawRoundedRect(200, 40, 20, 0x546975).attach()`.
class lkGpuShapeNode final : public Chained<lkGpuShapeNode, lkGpuSceneNode> {
public:
    /// With its top left corner at the origin. A height of -1 makes a square.
    lkGpuShapeNode& drawRoundedRect(double width, double height = -1, double radius = 0,
                                    std::uint32_t color = 0xFFFFFF);
    /// Around the origin.
    lkGpuShapeNode& drawCircle(double radius, std::uint32_t color = 0xFFFFFF);

    /// Null before the first drawing call.
    host::gpu::Shape* shape() const { return dynamic_cast<host::gpu::Shape*>(content().get()); }
    void setColor(std::uint32_t color) override;
};

} // namespace lumenkit
