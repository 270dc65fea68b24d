#include "lumenkit/lkScreen.h"

#include "lumenkit/core/lkFlow.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

void lkScreen::_create() {
    if (creatorAs<lkFlow>()) return lkWidget::_create();
    log("must be created by calling change screen");
}

void lkScreen::scaleToWidth(double desiredWidth) {
    const double scale = lk::scene().width() / desiredWidth;
    setTransformScale(scale);
    frame().setSize(desiredWidth, lk::scene().height() / scale);
}

void lkScreen::startTransition() { lk::flow().startTransition(); }
void lkScreen::endTransition() { lk::flow().endTransition(); }

void lkScreen::widgetReady() {
    ++_readyCount;
    if (_checking) widgetsReadyCheck();
}

void lkScreen::widgetsReadyCheck() {
    const bool allReady = _readyCount == _notReadyCount;
    _checking = !allReady;
    onWidgetsNotReady(_notReadyCount > 0 ? static_cast<double>(_readyCount) / _notReadyCount : 1);
    if (allReady) onWidgetsReady();
}

} // namespace lumenkit
