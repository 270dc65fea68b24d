/*
 * Matches the social friend list against the cloud's player records. A refresh starts on
 * activation, when the social list has changed, or when the session calls it after a login; it
 * collects the known ids, sends one query and merges the answer into the map.
 */
#include "lumenkit/plugins/flox/lkFloxFriends.h"

#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/HostServices.h"
#include "lumenkit/plugins/facebook/FacebookGetFriends.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"

namespace lumenkit {
namespace {

constexpr int queryLimit = 100;

} // namespace

void lkFloxFriends::declare(Type<lkFloxFriends>& type) {
    type.listen(msg::activateApp, &lkFloxFriends::refresh);
    type.listen(msg::facebookFriendsRefreshed, &lkFloxFriends::refresh);
}

void lkFloxFriends::refresh() {
    const lkFloxSession& session = floxSession();
    const auto* known = lk::globals().find<FacebookGetFriends>("facebookFriends");
    // Each of these ends the refresh without a message. `_refreshing` keeps it to one query at a
    // time, and both answers clear it.
    if (_refreshing || session.loggingIn() || !known || !lk::platform().online()) return;
    // A guest's query is refused, and while under way it would keep out the one that follows the login.
    if (session.player().isGuest()) return;

    std::vector<std::string> ids;
    for (const auto& [id, name] : known->profiles()) ids.push_back(id);
    if (ids.empty()) return;

    _query = hostServices().cloud().query("facebookID IN ?", ids, queryLimit,
                                          std::bind_front(&lkFloxFriends::onAnswer, this),
                                          std::bind_front(&lkFloxFriends::onError, this));
    _refreshing = true;
}

void lkFloxFriends::onAnswer(host::CloudClient::Players players) {
    for (auto& player : players) {
        const auto record = std::static_pointer_cast<const lkFloxPlayerBase>(std::shared_ptr(std::move(player)));
        // Replaces the friend's earlier record. Friends missing from the answer keep the one they
        // had.
        _friends[record->facebookID()] = record;
    }
    // Cleared before the shout, so that a listener may call refresh() again.
    _refreshing = false;
    shout(msg::floxFriendsRefreshed);
}

void lkFloxFriends::onError(const std::string& message, int status) {
    _refreshing = false;
    log("error loading friends:", message, "httpStatus:", status);
}

} // namespace lumenkit
