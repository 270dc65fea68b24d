#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

void lkCreation::declare(Type<lkCreation>& type) { type.method("release", &lkCreation::release); }

void lkCreation::setCreator(lkCreator* creator) {
    if (_creator) _creator->_removeResponsibility(*this);
    _creator = creator;
    if (!creator) return;
    creator->_addResponsibility(*this);
    _life = Life::begin();
    _create();
}

void lkCreation::_create() {
    lkFactory::that().add(*this);
    _released = false;
    onPreCreate();
    if (!_released) onCreate();
}

// A hook that throws must not leave the object half released.
void lkCreation::release() {
    if (std::exchange(_released, true)) return;
    host::guarded([&] { onPreRelease(); });
    lkFactory::that().release(*this);
}

void lkCreation::_release() {
    _cleanup();
    host::guarded([&] { onRelease(); });
}

void lkCreation::_cleanup() {
    cancelPending();
    setCreator(nullptr);
    lkCreator::_cleanup();
    _life.end();
}

void lkCreation::dropLeftovers() {
    cancelPending();
    lkCreator::_cleanup();
    // What could not be released, having never come to life, must not point back at freed memory.
    for (lkCreation* shell : std::exchange(_createdObjects, {})) {
        shell->_creator = nullptr;
        shell->_life.end();
    }
}

void lkCreation::abandon() {
    _released = true;
    _life.end();
    cancelPending();
}

} // namespace lumenkit
