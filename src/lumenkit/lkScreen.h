#pragma once

#include "lumenkit/lkWidget.h"

namespace lumenkit {

/// The root widget of one page of the app. Only the flow creates screens.
class lkScreen : public lkWidget {
public:
    /// Scales the screen so that the scene is that many units wide, and sizes its frame to the scene.
    void scaleToWidth(double desiredWidth = 640);

    // Between the two, a new screen holds back the `onChangeFrom` of the one before it.
    void startTransition();
    void endTransition();

    void widgetNotReady() { ++_notReadyCount; }
    void widgetReady();
    /// Calls `onWidgetsNotReady` now and whenever a widget becomes ready, and at last `onWidgetsReady`.
    void widgetsReadyCheck();

    /// Outlines every widget created while this screen is current.
    bool gpuWireframeWidgets = false;

protected:
    /// Builds the screen's content; a layout pass follows.
    virtual void onChangeTo() {}
    /// The screen is left, which unless overridden is its end.
    virtual void onChangeFrom() { release(); }
    virtual void onTransitionFrom() {}
    virtual void onWidgetsNotReady(double /*readyShare*/) {}
    virtual void onWidgetsReady() {}

    void _create() override;

private:
    friend class lkFlow;

    int _notReadyCount = 0;
    int _readyCount = 0;
    bool _checking = false;
};

} // namespace lumenkit
