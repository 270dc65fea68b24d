#pragma once

#include "lumenkit/core/lkFrame.h"
#include "lumenkit/lkGUIObject.h"

namespace lumenkit {

class lkScreen;
class WidgetOutline;

/// The unit of layout: an actor with a frame, placed as a whole in both display trees.
class lkWidget : public lkGUIObject {
public:
    /// The screen it belongs to; null while there is none.
    lkScreen* screen();
    lkFrame& frame();

    /// Recomputes the frame, runs `onRefreshLayout`, then lays out the widgets it created.
    void refreshLayout();

    double transformX() { return transform().x(); }
    double transformY() { return transform().y(); }
    double transformScale() { return transform().scaleX(); }
    void setTransformX(double x) { moveBoth(&lkSceneNode::setX, x); }
    void setTransformY(double y) { moveBoth(&lkSceneNode::setY, y); }
    void setTransformScale(double scale) { moveBoth(&lkSceneNode::setScale, scale); }
    void setTransformPosition(double x, double y);
    /// Moves both containers to the layers of that name.
    void attachToLayer(std::string_view layer);

    // For debugging layouts: an outline of the frame in either tree, redrawn by every layout pass.
    void wireframe();
    void gpuWireframe();

    // Counted by the screen, which can wait until all its widgets are ready.
    void notReady();
    void ready();

    /// Its share of the gaps in `lkWidgetLayouts`.
    double layoutPadScale = 1;
    /// Above 0 for a widget that `lkWidgetLayouts` may shrink.
    double layoutScaleWeight = 0;

protected:
    virtual void onRefreshLayout() {}

    void _create() override;

private:
    void moveBoth(void (lkSceneNode::*set)(double), double value);
    WidgetOutline& outline();

    Link<lkScreen> _screen;
    Link<lkFrame> _frame;
    Link<WidgetOutline> _outline;
};

} // namespace lumenkit
