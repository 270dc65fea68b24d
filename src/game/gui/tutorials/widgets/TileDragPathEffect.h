#pragma once

#include "game/Game.h"
#include "game/models/IntGrid.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"

namespace game {

/// A marker that shows a drag by travelling its path, again and again.
class TileDragPathEffect final : public lkWidget {
public:
    void setup(const std::vector<Cell>& path);

private:
    void travel();

    Auto<lkGpuShapeNode> _circle{"_circle"};
    std::vector<Point> _centers;
};

} // namespace game
