/*
 * Turns pointer input into performed actions. Each setup makes one lkClickable through makeTrigger
 * and switches on the kind of input it needs; the hook declared for the type then passes the event
 * on, and its position becomes the info given to perform. A click alone may wait a frame on the
 * way.
 */
#include "lumenkit/core/lkPointerAction.h"

namespace lumenkit {

lkClickable& lkPointerAction::makeTrigger(InputTarget target) {
    // Dropping the old trigger first means that a second setup moves the action to the new target.
    _trigger.release();
    _trigger = create<lkClickable>();
    return _trigger->setup(std::move(target));
}

Record lkPointerAction::infoOf(const PointerEvent& event) {
    // A pointer at (12, 30) gives "e" with "x" 12 and "y" 30.
    return {{"e", Record{{"x", event.position.x}, {"y", event.position.y}}}};
}

// The parameters match the pointer hooks, so the types below can register this directly; the
// source is not needed.
void lkPointerAction::performOn(const lkClickable&, const PointerEvent& event) { perform(infoOf(event)); }

void lkClickAction::declare(Type<lkClickAction>& type) { type.on(hook::onClick, &lkClickAction::onClick); }

lkClickAction& lkClickAction::setup(InputTarget target) {
    makeTrigger(std::move(target)).click();
    return *this;
}

lkClickAction& lkClickAction::delayPerform(bool on) {
    // Read at each click, so this may be called before or after setup. Release sets it back to
    // false.
    _delay = on;
    return *this;
}

void lkClickAction::onClick(const lkClickable& source, const PointerEvent& event) {
    // The record is built now, not a frame later, because event is a reference that need not
    // outlast this call.
    _delay ? delayF(1, &lkClickAction::perform, infoOf(event)) : performOn(source, event);
}

void lkMouseDownAction::declare(Type<lkMouseDownAction>& type) {
    type.on(hook::onMouseDown, &lkMouseDownAction::performOn);
}

lkMouseDownAction& lkMouseDownAction::setup(InputTarget target) {
    makeTrigger(std::move(target)).raw();
    return *this;
}

void lkMouseUpAction::declare(Type<lkMouseUpAction>& type) { type.on(hook::onMouseUp, &lkMouseUpAction::performOn); }

lkMouseUpAction& lkMouseUpAction::setup(InputTarget target) {
    // Switches on the same raw input as lkMouseDownAction; the declared hook alone decides which
    // of the two performs.
    makeTrigger(std::move(target)).raw();
    return *this;
}

void lkMouseMoveAction::declare(Type<lkMouseMoveAction>& type) {
    type.on(hook::onMouseMove, &lkMouseMoveAction::performOn);
}

lkMouseMoveAction& lkMouseMoveAction::setup(InputTarget target) {
    makeTrigger(std::move(target)).move();
    return *this;
}

void lkMouseOverAction::declare(Type<lkMouseOverAction>& type) {
    type.on(hook::onMouseOver, &lkMouseOverAction::performOn);
}

lkMouseOverAction& lkMouseOverAction::setup(InputTarget target) {
    makeTrigger(std::move(target)).hover(true);
    return *this;
}

void lkMouseOutAction::declare(Type<lkMouseOutAction>& type) {
    type.on(hook::onMouseOut, &lkMouseOutAction::performOn);
}

lkMouseOutAction& lkMouseOutAction::setup(InputTarget target) {
    // The same trigger as for lkMouseOverAction, told apart by the hook.
    makeTrigger(std::move(target)).hover(true);
    return *this;
}

} // namespace lumenkit
