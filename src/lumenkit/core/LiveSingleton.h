#pragma once

#include "lumenkit/core/PerApp.h"
#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

/// The live object of a singleton class, or null; unlike `lk::singleton`, it creates none.
template <std::derived_from<ISingleton> T>
T* liveSingleton() {
    return static_cast<T*>(lkFactory::that().singleton(typeid(T)));
}

/// Whether an object of `T` was made before in this app. A singleton whose `that` stays set after its release says
/// so when the next one is made.
template <class T>
bool madeBefore() {
    struct Made {
        bool made = false;
    };
    return std::exchange(perApp<Made>().made, true);
}

} // namespace lumenkit
