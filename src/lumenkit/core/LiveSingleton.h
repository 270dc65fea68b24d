#pragma once

#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

/// The live object of a singleton class, or null; unlike `lk::singleton`, it creates none.
template <std::derived_from<ISingleton> T>
T* liveSingleton() {
    return static_cast<T*>(lkFactory::that().singleton(typeid(T)));
}

} // namespace lumenkit
