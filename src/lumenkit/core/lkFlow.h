#pragma once

#include "lumenkit/lkScreen.h"

namespace lumenkit {

/// Owns the current screen. The new screen is created, announced, shown and laid out before the old one is told to
/// leave, unless the change is forced.
class lkFlow final : public lkActor, public ISingleton {
public:
    /// Null before the first screen, and once the current one has been released.
    lkScreen* currentScreen() const { return _currentScreen.get(); }
    template <class Screen>
    bool isShowing() const {
        return _currentScreen && _currentScreen->is<Screen>();
    }

    // Each answers the screen shown afterwards. A change to the class already shown is refused unless forced.
    template <std::derived_from<lkScreen> Screen>
    lkScreen* changeScreen(bool force = false) {
        return changeScreen(Class::of<Screen>(), force);
    }
    lkScreen* changeScreen(const Class& type, bool force = false);
    lkScreen* changeScreen(std::string_view typeName, bool force = false);

    void startTransition();
    void endTransition();

private:
    void onPreCreate() override;

    Link<lkScreen> _currentScreen;
    Link<lkScreen> _lastScreen;
    bool _transitioning = false;
};

} // namespace lumenkit
