/*
 * Declares two actions that differ in what sets them off: one hands the key event to whoever
 * performs, the other performs with no event at all.
 */
#pragma once

#include "lumenkit/core/lkAction.h"
#include "lumenkit/core/lkTouchable.h"
#include "lumenkit/core/lkTypeable.h"

namespace lumenkit {

class lkKeyDownAction final : public lkAction {
public:
    static void declare(Type<lkKeyDownAction>& type);

    lkKeyDownAction& setup(unsigned keyCode);
    /// The key press being performed; null when code performed the action.
    KeyEvent* event() const { return _event; }

private:
    void onKeyDown(unsigned code, KeyEvent& event);

    Link<lkTypeable> _trigger;
    // Points at the caller's event and is set only while onKeyDown runs, so it must not be kept
    // beyond perform.
    KeyEvent* _event = nullptr;
};

class lkTapCodeAction final : public lkAction {
public:
    static void declare(Type<lkTapCodeAction>& type);

    lkTapCodeAction& setup(std::string_view code);

private:
    void onTapCode() { perform(); }

    Link<lkTouchable> _trigger;
};

} // namespace lumenkit
