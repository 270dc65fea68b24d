/*
 * Draws a debug frame for the widget that created it, as a classic shape, as a GPU quad with a
 * label, or both. Each show method makes its nodes only once, and redraw fits those that exist to
 * the widget's present size. A redraw has to follow, because the classic shape starts with nothing
 * drawn.
 */
#include "lumenkit/core/WidgetOutline.h"

#include <fmt/format.h>

#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace lumenkit {

lkWidget& WidgetOutline::widget() const { return *Link<lkWidget>(creatorAs<lkWidget>()); }

void WidgetOutline::showClassic() {
    if (!_wireframe) _wireframe = create<lkShapeNode>().attach(widget().transform()).disableInput();
}

void WidgetOutline::showGpu() {
    if (_gpuWireframe) return;
    // A side that is still zero starts at 100, so a 0 by 40 frame gives a 100 by 40 quad; redraw
    // later applies the real size, even zero.
    const auto orDefault = [](double side) { return side != 0 ? side : 100; };
    const Size size = widget().frame().size();
    _gpuWireframe = create<lkGpuQuadNode>().setup(orDefault(size.width), orDefault(size.height), 0xFFFFFF, 0.5);
    _gpuWireframe->attach(widget().gpuTransform());
    _label = create<lkGpuTextNode>().setup(100, 100, "").aligned(HAlign::left, VAlign::bottom);
    // The label is fainter under a parent that already shows a GPU outline. This is settled here
    // once and does not follow later changes to the parent.
    _label->attach(widget().gpuTransform()).setAlpha(parentHasGpuOutline() ? 0.25 : 0.5);
}

bool WidgetOutline::parentHasGpuOutline() const {
    const auto* parent = widget().creatorAs<lkWidget>();
    return parent && std::ranges::any_of(parent->creations<WidgetOutline>(), [](const WidgetOutline* outline) {
               return static_cast<bool>(outline->_gpuWireframe);
           });
}

void WidgetOutline::redraw() {
    const auto [width, height] = widget().frame().size();
    if (_wireframe) _wireframe->clear().drawRect(width, height, 0xFFFFFF, 0.5, 1, 0x808080, 0.75);
    if (!_gpuWireframe) return;
    _gpuWireframe->setSize(width, height);
    // Leaves a margin of a tenth on each side: in a 200 by 100 frame the label sits at 20, 10 and
    // measures 160 by 80.
    _label->setPosition(0.1 * width, 0.1 * height);
    _label->setSize(0.8 * width, 0.8 * height);
    _label->setText(fmt::format("[{}] {}%", widget().className(), host::truncated(widget().transformScale() * 100)));
}

} // namespace lumenkit
