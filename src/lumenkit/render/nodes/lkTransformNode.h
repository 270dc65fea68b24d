#pragma once

#include "lumenkit/render/nodes/lkSceneNode.h"

namespace lumenkit {

/// An empty container of the classic tree.
class lkTransformNode final : public Chained<lkTransformNode, lkSceneNode>, public IRecyclable {
    void onCreate() override;
};

} // namespace lumenkit
