#pragma once

#include "lumenkit/lkObject.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"
#include "lumenkit/render/nodes/lkTransformNode.h"

namespace lumenkit {

/// Something shown or heard. It has a container in each display tree, made on first use and hung under its creator's,
/// so that both trees follow the ownership tree.
class lkActor : public lkObject {
public:
    /// The classic container, for hit areas.
    lkTransformNode& transform();
    /// The GPU container, for everything that is seen.
    lkGpuTransformNode& gpuTransform();
    bool hasGpuTransform() const { return static_cast<bool>(_gpuTransform); }

private:
    Link<lkTransformNode> _transform;
    Link<lkGpuTransformNode> _gpuTransform;
};

} // namespace lumenkit
