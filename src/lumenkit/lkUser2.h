#pragma once

#include <list>

#include "lumenkit/lkUser.h"

namespace lumenkit {

/// One rule set in the stack of an `lkUser2`.
struct lkPermissionState final : PermissionRules {
    std::string toString() const { return defaultPermission() ? "lkPermissionState:true" : "lkPermissionState:false"; }

    std::string id;
};

/// A user with a stack of rule sets, of which only the top one counts.
class lkUser2 : public lkBaseUser {
public:
    lkPermissionState& permissions() override { return stack().back(); }
    lkPermissionState& permissionsRoot() { return stack().front(); }

    void overridePermissions(std::string_view id = "override");
    /// Removes the topmost set of that id, but never the only set.
    void removePermissionsOverride(std::string_view id = "override");
    void resetPermissionQueue();

protected:
    void _cleanup() override;

private:
    std::optional<std::string_view> permissionsID() override { return permissions().id; }
    std::list<lkPermissionState>& stack();

    std::list<lkPermissionState> _stack;
};

/// Pushes a fresh rule set for as long as it lives. The user must be an `lkUser2`.
class lkPermissionsOverride final : public lkObject {
public:
    const std::string& key() const { return _key; }

private:
    void onCreate() override;
    void onRelease() override;

    std::string _key;
    Link<lkUser2> _user;
};

} // namespace lumenkit
