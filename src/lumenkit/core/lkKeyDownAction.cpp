/*
 * Ties actions to a key press or a tap code. Each setup creates the trigger that listens, and the
 * hooks declared for the type lead from there to perform.
 */
#include "lumenkit/core/lkKeyDownAction.h"

#include "host/runtime/Stage.h"

namespace lumenkit {

void lkKeyDownAction::declare(Type<lkKeyDownAction>& type) { type.on(hook::onKeyDown, &lkKeyDownAction::onKeyDown); }

lkKeyDownAction& lkKeyDownAction::setup(unsigned keyCode) {
    // Released first, so that a second setup replaces the earlier trigger.
    _trigger.release();
    _trigger = create<lkTypeable>().key(keyCode);
    return *this;
}

void lkKeyDownAction::onKeyDown(unsigned code, KeyEvent& event) {
    info["event"] = Record{{"keyCode", code}};
    // Borrowed for the length of perform and cleared right after, since the event belongs to the
    // caller.
    _event = &event;
    host::guarded([&] { perform(); });
    _event = nullptr;
}

void lkTapCodeAction::declare(Type<lkTapCodeAction>& type) { type.on(hook::onTapCode, &lkTapCodeAction::onTapCode); }

lkTapCodeAction& lkTapCodeAction::setup(std::string_view code) {
    _trigger.release();
    _trigger = create<lkTouchable>().setup(lk::stage()).tapCode(code);
    return *this;
}

} // namespace lumenkit
