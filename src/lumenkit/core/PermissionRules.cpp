/*
 * Stores permission rules in three tables and a default, and looks them up from the most specific
 * to the most general. Each change is stored before it is shouted, so a listener that calls
 * `permits` gets the new answer.
 */
#include "lumenkit/core/PermissionRules.h"

#include <fmt/format.h>

#include "lumenkit/core/Bus.h"
#include "lumenkit/core/Messages.h"

namespace lumenkit {

// Without a value the rule is removed, which is not the same as disallowing: the lookup then falls
// through to the next table. The shout follows even if nothing changed.
void PermissionRules::set(Table& table, std::string_view key, std::optional<bool> allowed) {
    const std::string name(key);
    if (allowed) {
        table[name] = *allowed;
    } else {
        table.erase(name);
    }
    shout(msg::permissionChange, name);
}

void PermissionRules::setDefaultPermission(bool allowed) {
    _default = allowed;
    shout(msg::permissionChange, "default");
}

void PermissionRules::resetPermissions() {
    *this = {};
    shout(msg::permissionChange, "reset");
}

std::string PermissionRules::specificKey(std::string_view action, std::string_view id) {
    return fmt::format("{}_{}", action, id);
}

bool PermissionRules::permits(std::string_view action, std::string_view flag, std::string_view id) const {
    // The same key as `specificKey`, but on the stack: every watched action asks at every change.
    fmt::memory_buffer key;
    fmt::format_to(std::back_inserter(key), "{}_{}", action, id);
    const auto specific = _specifics.find(std::string_view(key.data(), key.size()));
    // A rule that is found ends the search, whichever way it decides: with "jump" disallowed but
    // "jump_3" allowed, action "jump" with id "3" is permitted.
    if (specific != _specifics.end()) return specific->second;
    if (const auto rule = _actions.find(action); rule != _actions.end()) return rule->second;
    if (const auto rule = _flags.find(flag); rule != _flags.end()) return rule->second;
    return _default;
}

// Searches in the order of `permits` but tests only whether a rule exists, not its value, so the
// text holds only after `permits` has answered false.
std::string PermissionRules::explain(std::string_view action, std::string_view flag, std::string_view id,
                                     std::optional<std::string_view> setID) const {
    const auto by = [&](std::string_view colon) {
        return setID ? fmt::format(" by lkPermissionState{} \"{}\"", colon, *setID) : "";
    };
    const std::string key = specificKey(action, id);
    if (_specifics.contains(key)) return fmt::format("{} is specifically disallowed by action_id{}", key, by(":"));
    if (_actions.contains(action)) return fmt::format("{} action is disallowed{}", action, by(""));
    if (_flags.contains(flag)) return fmt::format("{} flag: \"{}\" is disallowed{}", action, flag, by(""));
    return "default is false" + by("");
}

} // namespace lumenkit
