#include "lumenkit/plugins/facebook/FacebookGetProfile.h"

#include "lumenkit/plugins/facebook/Extension.h"

namespace lumenkit {

using extension::debugToast;
using extension::social;

void FacebookGetProfile::declare(Type<FacebookGetProfile>& type) {
    type.listen(msg::activateApp, &FacebookGetProfile::refresh);
    type.listen(msg::deactivateApp, &FacebookGetProfile::markDirty);
}

void FacebookGetProfile::onCreate() {
    makeGlobal("facebookProfile", *this);
    setSaveKey("com.quillon.FacebookConnect.profile");
    if (!extension::available(*this)) return;
    _graph = social().graphEvents.connect(std::bind_front(&FacebookGetProfile::onGraphEvent, this));
}

void FacebookGetProfile::refresh() {
    if (!_dirty || _refreshing || !extension::canFetch()) return;
    dlog("get facebook profile");
    debugToast(*this, "refreshing facebook profile");
    social().requestProfile();
    _refreshing = true;
}

void FacebookGetProfile::onGraphEvent(const extension::GraphAnswer& answer) {
    const char* const kind = answer.ok ? "answer" : "failure";
    log("facebook profile event", kind, answer.path);
    if (!answer.path.ends_with("me")) return;
    _refreshing = false;
    if (!answer.ok) {
        log("facebook profile failed", kind);
        debugToast(*this, "facebook profile refresh failed");
        return;
    }

    batchSaveBegin();
    _firstName.set(answer.json.get("first_name").text());
    _lastName.set(answer.json.get("last_name").text());
    _id.set(answer.json.get("id").text());
    _email.set(answer.json.get("email").text());
    batchSaveEnd();
    log("facebook profile refreshed");
    debugToast(*this, "facebook profile refreshed");
    _dirty = false;
    shout(msg::facebookProfileRefreshed);
}

} // namespace lumenkit
