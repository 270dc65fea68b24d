#include "lumenkit/plugins/facebook/FacebookGetFriends.h"

#include "lumenkit/plugins/facebook/Extension.h"

namespace lumenkit {

using extension::debugToast;
using extension::social;

void FacebookGetFriends::declare(Type<FacebookGetFriends>& type) {
    type.listen(msg::activateApp, &FacebookGetFriends::refresh);
    type.listen(msg::deactivateApp, &FacebookGetFriends::markDirty);
}

void FacebookGetFriends::onCreate() {
    makeGlobal("facebookFriends", *this);
    if (!extension::available(*this)) return;
    _graph = social().graphEvents.connect(std::bind_front(&FacebookGetFriends::onGraphEvent, this));
}

void FacebookGetFriends::refresh() {
    if (!_dirty || _refreshing || !extension::canFetch()) return;
    dlog("get facebook friends");
    debugToast(*this, "refreshing facebook friends");
    social().requestFriends();
    _refreshing = true;
}

void FacebookGetFriends::onGraphEvent(const extension::GraphAnswer& answer) {
    log("facebook friends:", answer.path);
    if (answer.path.find("me/friends") == std::string::npos) return;
    _refreshing = false;
    _dirty = !answer.ok;
    if (!answer.ok) {
        log("facebook request failed");
        debugToast(*this, "facebook friends refresh failed");
        return;
    }

    _profiles.clear();
    for (const Value& found : answer.json.get("data").list()) {
        const std::string& id = found.get("id").text();
        if (id.empty()) continue;
        log("found a friend", found.get("name"), id);
        _profiles[id] = found.get("name").text();
    }
    dlog("facebook friends refreshed");
    shout(msg::facebookFriendsRefreshed);
}

} // namespace lumenkit
