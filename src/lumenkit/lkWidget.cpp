#include "lumenkit/lkWidget.h"

#include "lumenkit/core/WidgetOutline.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkFlow.h"

namespace lumenkit {

void lkWidget::_create() {
    lkGUIObject::_create();
    const lkScreen* own = screen();
    if (own && own != this && own->gpuWireframeWidgets) gpuWireframe();
}

lkScreen* lkWidget::screen() {
    if (_screen) return _screen.get();
    lkScreen* current = is<lkScreen>() ? static_cast<lkScreen*>(this) : lk::flow().currentScreen();
    if (current) link("screen", _screen, *current);
    return _screen.get();
}

lkFrame& lkWidget::frame() {
    if (!_frame) _frame = create<lkFrame>();
    return _frame;
}

void lkWidget::refreshLayout() {
    if (released()) return;
    frame().refresh();
    onRefreshLayout();
    for (lkWidget* child : creations<lkWidget>()) child->refreshLayout();
    if (_outline) _outline->redraw();
}

void lkWidget::moveBoth(void (lkSceneNode::*set)(double), double value) {
    (transform().*set)(value);
    if (hasGpuTransform() || lkApp::isPluginReady("lumenkit.plugins.gpu::lkGpuPlugin")) {
        (gpuTransform().*set)(value);
    }
}

void lkWidget::setTransformPosition(double x, double y) {
    setTransformX(x);
    setTransformY(y);
}

void lkWidget::attachToLayer(std::string_view layer) {
    transform().attach(layer);
    gpuTransform().attach(layer);
}

WidgetOutline& lkWidget::outline() {
    if (!_outline) _outline = create<WidgetOutline>();
    return _outline;
}

void lkWidget::wireframe() { outline().showClassic(); }
void lkWidget::gpuWireframe() { outline().showGpu(); }

void lkWidget::notReady() {
    if (screen()) screen()->widgetNotReady();
}

void lkWidget::ready() {
    if (screen()) screen()->widgetReady();
}

} // namespace lumenkit
