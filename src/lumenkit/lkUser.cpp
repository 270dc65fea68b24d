#include "lumenkit/lkUser.h"

#include "lumenkit/core/lkApp.h"

namespace lumenkit {
namespace {
struct Users {
    Link<lkBaseUser> current;
};
} // namespace

lkBaseUser* lkBaseUser::existing() { return perApp<Users>().current.get(); }

lkBaseUser& lkBaseUser::that() {
    if (!existing()) lk::creator().create(lk::app().userClass());
    return *perApp<Users>().current;
}

void lkBaseUser::_create() {
    if (existing()) log("there is already a user");
    perApp<Users>().current = this;
    lkActor::_create();
}

bool lkBaseUser::canPerform(std::string_view action, std::string_view flag, std::string_view id,
                            bool ignoreFrameReason) {
    return (ignoreFrameReason || !_frameLimitingAction) && permissions().permits(action, flag, id);
}

std::string lkBaseUser::whyDisallowed(std::string_view action, std::string_view flag, std::string_view id) {
    if (_frameLimitingAction) {
        return *_frameLimitingAction + " already triggered this frame and only one action is allowed per frame ";
    }
    return permissions().explain(action, flag, id, permissionsID());
}

void lkBaseUser::actionTaken(std::string key) {
    if (_allowMultipleActionsPerFrame) return;
    _frameLimitingAction = std::move(key);
    delayF(1, &lkBaseUser::frameReset);
}

void lkBaseUser::allowAdditionalActionThisFrame() {
    cancelDelays(&lkBaseUser::frameReset);
    frameReset();
}

void lkUser::_cleanup() {
    resetPermissions();
    lkBaseUser::_cleanup();
}

} // namespace lumenkit
