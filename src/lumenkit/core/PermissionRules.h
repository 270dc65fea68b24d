#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace lumenkit {

/// Decides which actions may run. The first rule found wins: for the action's name and id, for its name, for its flag,
/// then the default. Every change is shouted as "permissionChange".
class PermissionRules {
public:
    void allowAction(std::string_view name) { set(_actions, name, true); }
    void disallowAction(std::string_view name) { set(_actions, name, false); }
    void clearAction(std::string_view name) { set(_actions, name, {}); }

    void allowFlag(std::string_view flag) { set(_flags, flag, true); }
    void disallowFlag(std::string_view flag) { set(_flags, flag, false); }
    void clearFlag(std::string_view flag) { set(_flags, flag, {}); }

    // The key is an action's `specificID`.
    void allowSpecific(std::string_view key) { set(_specifics, key, true); }
    void disallowSpecific(std::string_view key) { set(_specifics, key, false); }
    void clearSpecific(std::string_view key) { set(_specifics, key, {}); }
    bool hasSpecific(std::string_view key) const { return _specifics.contains(key); }

    bool defaultPermission() const { return _default; }
    void setDefaultPermission(bool allowed);
    /// Back to no rules, and everything allowed.
    void resetPermissions();

    bool permits(std::string_view action, std::string_view flag, std::string_view id) const;
    /// Names the rule that decides, and the rule set if `setID` is given.
    std::string explain(std::string_view action, std::string_view flag, std::string_view id,
                        std::optional<std::string_view> setID = {}) const;

    static std::string specificKey(std::string_view action, std::string_view id);

private:
    using Table = std::map<std::string, bool, std::less<>>;

    static void set(Table& table, std::string_view key, std::optional<bool> allowed);

    Table _specifics, _actions, _flags;
    bool _default = true;
};

} // namespace lumenkit
