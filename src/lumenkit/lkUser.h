#pragma once

#include "lumenkit/core/PermissionRules.h"
#include "lumenkit/lkActor.h"

namespace lumenkit {

/// The person holding the device, whom every action asks for permission. One action may run in a frame.
class lkBaseUser : public lkActor, public ISingleton {
public:
    /// Creates the app's user class if there is no user.
    static lkBaseUser& that();
    static lkBaseUser* existing();

    /// The rules in force.
    virtual PermissionRules& permissions() = 0;

    bool canPerform(std::string_view action, std::string_view flag, std::string_view id,
                    bool ignoreFrameReason = false);
    std::string whyDisallowed(std::string_view action, std::string_view flag, std::string_view id);
    static std::vector<lkElement*> availableActions() { return tagList("action"); }

    void actionTaken(std::string key);
    void frameReset() { _frameLimitingAction.reset(); }
    void allowAdditionalActionThisFrame();
    void allowMultipleActionsPerFrame(bool allow) { _allowMultipleActionsPerFrame = allow; }

protected:
    void _create() override;
    virtual std::optional<std::string_view> permissionsID() { return {}; }

private:
    std::optional<std::string> _frameLimitingAction;
    bool _allowMultipleActionsPerFrame = false;
};

/// A user with one flat set of rules.
class lkUser : public lkBaseUser, public PermissionRules {
public:
    PermissionRules& permissions() override { return *this; }

protected:
    void _cleanup() override;
};

} // namespace lumenkit
