#include "lumenkit/lkActor.h"

namespace lumenkit {

lkTransformNode& lkActor::transform() {
    if (!_transform) {
        _transform = create<lkTransformNode>();
        _transform->attach();
    }
    return _transform;
}

lkGpuTransformNode& lkActor::gpuTransform() {
    if (!_gpuTransform) {
        _gpuTransform = create<lkGpuTransformNode>();
        _gpuTransform->attach();
    }
    return _gpuTransform;
}

} // namespace lumenkit
