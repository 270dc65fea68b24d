#include "lumenkit/lkWidget.h"

#include <typeinfo>
#include <unordered_map>

#include "lumenkit/core/PerApp.h"
#include "lumenkit/core/WidgetOutline.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkFlow.h"

namespace lumenkit {
namespace {

/// Whether each class is a widget, by the address of its description; a class with two addresses is asked twice.
struct WidgetClasses {
    std::unordered_map<const std::type_info*, bool> known;
};

/// Most of what a widget makes is not a widget, and a failed cast costs more than laying out a small one.
lkWidget* asWidget(lkCreation& object) {
    const auto [entry, added] = perApp<WidgetClasses>().known.try_emplace(&typeid(object));
    if (added) entry->second = dynamic_cast<lkWidget*>(&object) != nullptr;
    return entry->second ? dynamic_cast<lkWidget*>(&object) : nullptr;
}

} // namespace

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
    // A snapshot, as a child's layout may make or release objects.
    std::vector<lkWidget*> children;
    for (lkCreation* object : createdObjects()) {
        if (lkWidget* child = asWidget(*object)) children.push_back(child);
    }
    for (lkWidget* child : children) child->refreshLayout();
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
