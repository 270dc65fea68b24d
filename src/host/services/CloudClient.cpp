/*
 * Turns players into records and back for the client classes, and reports field changes to whoever
 * watches the player. Only `set` reports a change: `assign` replaces the whole state silently, so
 * its caller has to do any saving.
 */
#include "host/services/CloudClient.h"

namespace host {

void CloudPlayer::set(std::string_view name, Value value) {
    // An equal value ends here, so that setting it again costs no write.
    if (_fields.get(name) == value) return;
    _fields[name] = std::move(value);
    if (_changed) _changed();
}

Record CloudClient::describe(const CloudPlayer& player) {
    Record description{{"id", player._id}, {"version", player._version}, {"fields", player._fields}};
    if (player._authType == CloudPlayer::AuthType::guest) description["guest"] = true;
    return description;
}

void CloudClient::assign(CloudPlayer& player, const Record& description) {
    player._id = description.get("id").text();
    player._authType = description.get("guest").flag() ? CloudPlayer::AuthType::guest : CloudPlayer::AuthType::key;
    player._version = description.get("version").integer();
    player._fields = description.get("fields").record();
}

std::unique_ptr<CloudPlayer> CloudClient::makePlayer(const Record& description) const {
    auto player = _factory();
    assign(*player, description);
    return player;
}

void CloudClient::watch(CloudPlayer& player, std::function<void()> changed) { player._changed = std::move(changed); }

} // namespace host
