#pragma once

#include <optional>

namespace lumenkit {

namespace detail {
void atTeardown(void (*step)());
/// Destroys every `perApp` instance, the youngest first.
void tearDown();
} // namespace detail

/// The running app's one `T`, made on first use and destroyed with the app. State that would otherwise be static lives
/// here, so that an app can be quit and launched again in one process.
template <class T>
T& perApp() {
    static std::optional<T> instance;
    if (!instance) {
        instance.emplace();
        detail::atTeardown([] { instance.reset(); });
    }
    return *instance;
}

} // namespace lumenkit
