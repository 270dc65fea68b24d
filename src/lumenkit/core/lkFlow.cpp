#include "lumenkit/core/lkFlow.h"

#include "lumenkit/core/LiveSingleton.h"

namespace lumenkit {
namespace {
constexpr std::string_view alreadyShown = "can not change to the same screen that is shown";
}

void lkFlow::onPreCreate() {
    if (madeBefore<lkFlow>()) log("there is already a flow");
}

lkScreen* lkFlow::changeScreen(const Class& type, bool force) {
    if (force && _currentScreen) _currentScreen->onChangeFrom();
    if (type.includes(currentScreen())) {
        log(unqualified(readableName(*type.type)), alreadyShown);
        return currentScreen();
    }

    // Kept here as well, since the new screen may change screens again before this call is over.
    const Link<lkScreen> leaving = _currentScreen;
    if (leaving) _lastScreen = leaving;
    const Link<lkScreen> arriving = _currentScreen = dynamic_cast<lkScreen&>(create(type));
    shout(msg::screenChange, arriving->className());
    dlog(std::string(45, '-'), arriving);

    // A screen that fails to build must still replace the old one, or two would take input.
    host::guarded([&] {
        if (arriving) arriving->onChangeTo();
        if (arriving) arriving->refreshLayout();
    });
    if (leaving && !_transitioning) leaving->onChangeFrom();
    return currentScreen();
}

lkScreen* lkFlow::changeScreen(std::string_view typeName, bool force) {
    if (!force && _currentScreen && _currentScreen->className() == typeName) {
        log(typeName, alreadyShown);
        return currentScreen();
    }
    const Class* type = lk::stype(typeName);
    return type ? changeScreen(*type, force) : currentScreen();
}

void lkFlow::startTransition() {
    _transitioning = true;
    if (_lastScreen) _lastScreen->onTransitionFrom();
}

void lkFlow::endTransition() {
    _transitioning = false;
    if (_lastScreen) _lastScreen->onChangeFrom();
}

} // namespace lumenkit
