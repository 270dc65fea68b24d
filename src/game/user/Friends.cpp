/*
 * Holds the user's side of the social network: whether it can be used, and how many inbox messages
 * are unread. The count is kept in the blob; a refresh sets it to zero, and `facebookAppRequests`
 * works it out anew from each list of requests it hears.
 */
#include <set>

#include "game/User.h"
#include "game/core/Blob.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"

namespace game {

// Callers here test the result for null before using it.
FacebookConnect* facebook() { return lk::globals().find<FacebookConnect>("facebook"); }

void User::declareFriends(Type<User>& type) { type.listen(msg::facebookAppRequests, &User::facebookAppRequests); }

bool User::isFacebookAuthenticated() const { return facebook() && facebook()->isAuthenticated(); }

bool User::isFacebookAvailable() const { return facebook() && facebook()->isSupported(); }

int User::unreadMessageCount() const { return blob().unreadMessageCount(); }

void User::refreshUnreadMessageCount() {
    // On the web no requests are asked for here, so the count stays at zero until a list arrives.
    blob().setUnreadMessageCount(0);
    if (facebook() && lk::platform().description() != "web") facebook()->getRequests().refresh();
}

// Every gift counts, but however often a friend asks, the inbox shows one row.
void User::facebookAppRequests(const List& requests) {
    std::set<std::string> askers;
    int gifts = 0;
    for (const Value& request : requests) {
        const std::string& kind = request.get("data").text();
        if (kind == "ask") askers.insert(request.get("from").get("id").toString());
        if (kind == "gift") ++gifts;
    }
    // Two asks from one friend, one from another and two gifts make 2 + 2 = 4.
    blob().setUnreadMessageCount(static_cast<int>(askers.size()) + gifts);
    shout(msg::unreadMessageCountRefreshed);
}

} // namespace game
