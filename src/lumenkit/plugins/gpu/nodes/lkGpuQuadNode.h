#pragma once

#include "host/gpu/Quad.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"

namespace lumenkit {

/// A solid rectangle: `_dimmer->setup(width, height, 0x000000, 0.5).attach()`.
class lkGpuQuadNode final : public Chained<lkGpuQuadNode, lkGpuSceneNode> {
public:
    /// The size is reached by scaling a quad of 100 by 100.
    lkGpuQuadNode& setup(double width = 100, double height = 100, std::uint32_t color = 0xFFFFFF, double alpha = 1);

    host::gpu::Quad& quad() const { return *_quad; }
    void setColor(std::uint32_t color) override { _quad->setColor(color); }
    lkGpuQuadNode& vertexColor(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                               std::uint32_t bottomRight);
    lkGpuQuadNode& vertexAlpha(double topLeft, double topRight, double bottomLeft, double bottomRight);

private:
    void onCreate() override { setContent(_quad); }

    std::shared_ptr<host::gpu::Quad> _quad = std::make_shared<host::gpu::Quad>(Size{100, 100});
};

} // namespace lumenkit
