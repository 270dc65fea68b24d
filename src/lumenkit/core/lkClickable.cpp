/*
 * Connects the requested pointer events of one target and hands each to the creator through a
 * hook. setup() comes before the others, since listen() throws without a target. A creator that
 * declares no method for a hook does not react to it.
 */
#include "lumenkit/core/lkClickable.h"

#include "host/display/DisplayObject.h"

namespace lumenkit {

using Event = host::PointerEventType;

lkClickable& lkClickable::setup(InputTarget target) {
    _target = std::move(target);
    return *this;
}

lkClickable& lkClickable::click() { return listen(Event::click, -100, hook::onClick); }
lkClickable& lkClickable::scroll() { return listen(Event::wheel, 0, hook::onMouseWheel); }
lkClickable& lkClickable::move() { return listen(Event::move, 100, hook::onMouseMove); }

lkClickable& lkClickable::raw() {
    return listen(Event::down, 1001, hook::onMouseDown).listen(Event::up, 1000, hook::onMouseUp);
}

lkClickable& lkClickable::hover(bool hand) {
    listen(Event::rollOver, 11, hook::onMouseOver).listen(Event::rollOut, 10, hook::onMouseOut);
    if (hand) target()->setCursor(host::Cursor::hand);
    _hand |= hand;
    return *this;
}

lkClickable& lkClickable::listen(Event type, int priority, const PointerHook& hook) {
    if (!target()) throw std::logic_error("lkClickable has no target to listen on");
    if (!_listeners.contains(type)) {
        // The lambda refers to the hook, so the hook must outlive the connection; the namespace
        // constants do. A second call for the same event type never gets here.
        _listeners[type] = target()->on(type).connect(
            [this, &hook](PointerEvent& event) { tellCreator(hook, *this, event); }, priority);
    }
    return *this;
}

void lkClickable::onRelease() {
    _listeners.clear();
    // The cursor is put back through the target, so the target is emptied last.
    if (std::exchange(_hand, false)) target()->setCursor(host::Cursor::arrow);
    _target = {};
}

} // namespace lumenkit
