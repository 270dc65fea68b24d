#pragma once

#include "lumenkit/core/lkAction.h"
#include "lumenkit/core/lkClickable.h"

namespace lumenkit {

/// An action that the pointer triggers. Its `info` holds the pointer's stage position under "e", as "x" and "y".
class lkPointerAction : public lkAction, public IRecyclable {
public:
    /// The display object listened on, or null before `setup`.
    host::DisplayObject* target() const { return _trigger ? _trigger->target() : nullptr; }

protected:
    lkClickable& makeTrigger(InputTarget target);
    void performOn(const lkClickable& source, const PointerEvent& event);
    static Record infoOf(const PointerEvent& event);

    Link<lkClickable> _trigger;
};

class lkClickAction final : public lkPointerAction {
public:
    static void declare(Type<lkClickAction>& type);

    lkClickAction& setup(InputTarget target);
    /// Performs one frame after the click instead of at once.
    lkClickAction& delayPerform(bool on = true);

private:
    void onClick(const lkClickable& source, const PointerEvent& event);
    void onRelease() override { _delay = false; }

    bool _delay = false;
};

class lkMouseDownAction final : public lkPointerAction {
public:
    static void declare(Type<lkMouseDownAction>& type);
    lkMouseDownAction& setup(InputTarget target);
};

class lkMouseUpAction final : public lkPointerAction {
public:
    static void declare(Type<lkMouseUpAction>& type);
    lkMouseUpAction& setup(InputTarget target);
};

class lkMouseMoveAction final : public lkPointerAction {
public:
    static void declare(Type<lkMouseMoveAction>& type);
    lkMouseMoveAction& setup(InputTarget target);
};

class lkMouseOverAction final : public lkPointerAction {
public:
    static void declare(Type<lkMouseOverAction>& type);
    lkMouseOverAction& setup(InputTarget target);
};

class lkMouseOutAction final : public lkPointerAction {
public:
    static void declare(Type<lkMouseOutAction>& type);
    lkMouseOutAction& setup(InputTarget target);
};

} // namespace lumenkit
