#pragma once

#include "lumenkit/lkObject.h"

namespace lumenkit {

class lkGpuQuadNode;
class lkGpuTextNode;
class lkShapeNode;
class lkWidget;

/// Shows the frame of the widget that created it, for debugging layouts.
class WidgetOutline final : public lkObject {
public:
    void showClassic();
    /// With the widget's class and scale as a label.
    void showGpu();
    void redraw();

private:
    lkWidget& widget() const;
    bool parentHasGpuOutline() const;

    Link<lkShapeNode> _wireframe;
    Link<lkGpuQuadNode> _gpuWireframe;
    Link<lkGpuTextNode> _label;
};

} // namespace lumenkit
