#include "lumenkit/lkUser2.h"

namespace lumenkit {

std::list<lkPermissionState>& lkUser2::stack() {
    if (_stack.empty()) _stack.emplace_back().id = "root";
    return _stack;
}

void lkUser2::overridePermissions(std::string_view id) {
    stack().emplace_back().id = id;
    shout(msg::permissionChange, "reset");
}

void lkUser2::removePermissionsOverride(std::string_view id) {
    const auto topmost = std::ranges::find(_stack.rbegin(), _stack.rend(), id, &lkPermissionState::id);
    if (_stack.size() == 1 || topmost == _stack.rend()) return;
    _stack.erase(std::next(topmost).base());
    shout(msg::permissionChange, "reset");
}

void lkUser2::resetPermissionQueue() {
    _stack.clear();
    shout(msg::permissionChange, "reset");
}

void lkUser2::_cleanup() {
    resetPermissionQueue();
    lkBaseUser::_cleanup();
}

void lkPermissionsOverride::onCreate() {
    _key = creator()->classID() + "_" + std::to_string(uid());
    logWarning("Overriding with key:", _key);
    _user = dynamic_cast<lkUser2*>(&lk::user());
    _user->overridePermissions(_key);
}

void lkPermissionsOverride::onRelease() {
    logWarning("Removing override with key:", _key);
    if (_user) _user->removePermissionsOverride(_key);
}

} // namespace lumenkit
