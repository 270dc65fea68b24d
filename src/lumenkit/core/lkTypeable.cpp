/*
 * Filters the stage's key events down to one key code and passes each match to the creator as a
 * hook, until release drops both connections.
 */
#include "lumenkit/core/lkTypeable.h"

#include "host/runtime/Stage.h"

namespace lumenkit {

lkTypeable& lkTypeable::key(unsigned code) {
    _down = lk::stage().keyDown.connect([this, code](KeyEvent& event) {
        if (event.code == code) tellCreator(hook::onKeyDown, code, event);
    });
    _up = lk::stage().keyUp.connect([this, code](const KeyEvent& event) {
        if (event.code == code) tellCreator(hook::onKeyUp, code);
    });
    return *this;
}

void lkTypeable::onRelease() {
    _down = {};
    _up = {};
}

} // namespace lumenkit
