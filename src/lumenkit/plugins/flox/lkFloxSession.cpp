/*
 * Runs the two cloud calls that can replace the player's record: a key login for guests and a
 * refresh for everyone else. Both go the same way: listeners stash their gains, the call runs, and
 * its answer passes through carryOver(), which has them stash again and then resolve into the new
 * record. A flag for each call keeps a second one from starting. A refresh that fails for good, or
 * that shows another owner, ends in logout(), which may lead straight into a new login.
 */
#include "lumenkit/plugins/flox/lkFloxSession.h"

#include "lumenkit/plugins/HostServices.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"
#include "lumenkit/plugins/flox/lkFloxFriends.h"

namespace lumenkit {
namespace {

host::CloudClient& cloud() { return hostServices().cloud(); }

FacebookConnect* facebook() { return lk::globals().find<FacebookConnect>("facebook"); }

// Empty without a connector as well as without a profile, so callers need only one test.
std::string profileID() { return facebook() ? facebook()->profile().id() : ""; }

} // namespace

void lkFloxSession::declare(Type<lkFloxSession>& type) {
    type.listen(msg::activateApp, &lkFloxSession::activateApp);
    type.listen(msg::facebookProfileRefreshed, &lkFloxSession::facebookLoginCheck);
}

void lkFloxSession::onCreate() {
    // Comes before refresh(), whose stash message may reach listeners that look up the global.
    makeGlobal("floxSession", *this);
    log("auth type:", player().isGuest() ? "guest" : "key");
    log("player id:", player().id());
    log("facebook id:", player().facebookID());
    refresh();
    _friends = create<lkFloxFriends>();
}

void lkFloxSession::onRelease() {
    _login.disconnect();
    _refresh.disconnect();
}

void lkFloxSession::activateApp() {
    facebookLoginCheck();
    refresh();
}

lkFloxPlayerBase& lkFloxSession::player() const { return static_cast<lkFloxPlayerBase&>(cloud().player()); }

void lkFloxSession::savePlayer() const {
    if (!player().isGuest()) player().saveQueued();
}

void lkFloxSession::inOneWrite(const std::function<void()>& changes) const { cloud().inOneWrite(changes); }

void lkFloxSession::facebookLoginCheck() {
    if (!player().isGuest() || _loggingIn) return;
    // The backend takes the social session as proof of the key. Signing in refreshes the profile, which leads here.
    const std::string id = profileID();
    // A non-empty id also proves that the connector exists, so the pointer can be followed here.
    if (id.empty() || !facebook()->isAuthenticated()) return;

    log("upgrading to facebook key login");
    shout(msg::floxPlayerStash);
    _loggingIn = true;
    _login = cloud().loginWithKey(id, std::bind_front(&lkFloxSession::onLogin, this, id),
                                  std::bind_front(&lkFloxSession::onLoginError, this));
}

void lkFloxSession::onLogin(const std::string& facebookID, const host::CloudPlayer& previous) {
    carryOver(previous);
    // An id already in the record stays, even if it differs from the one used to log in.
    if (player().facebookID().empty()) {
        player().setFacebookID(facebookID);
        log("adding facebookID to player blob", facebookID);
        savePlayer();
    }
    // Must come before the friends' refresh, which does nothing while a login is under way.
    _loggingIn = false;
    _friends->refresh();
}

void lkFloxSession::onLoginError(const std::string& message, int status) {
    log("login error:", message, status);
    _loggingIn = false;
}

void lkFloxSession::refresh() {
    if (player().isGuest() || _refreshing) return;
    _refreshing = true;
    shout(msg::floxPlayerStash);
    _refresh = cloud().refresh(std::bind_front(&lkFloxSession::onRefresh, this),
                               std::bind_front(&lkFloxSession::onRefreshError, this));
}

void lkFloxSession::onRefresh(const host::CloudPlayer& previous) {
    carryOver(previous);
    log("player refreshed");
    _refreshing = false;
    // Runs only now because the owner's id may have changed with the new record.
    loginIntegrityCheck();
}

void lkFloxSession::onRefreshError(const std::string& message, int status) {
    log("refresh error:", message, status);
    _refreshing = false;
    // After a passing fault the record stays, and the next activation tries again.
    if (!cloud().isTransient(status)) logout();
}

// Play went on while the call was under way, so the stash is made again from what was just replaced.
void lkFloxSession::carryOver(const host::CloudPlayer& previous) {
    // While this is set, localRecord() answers with the replaced record, so the stash reads the
    // old values although player() is already the new one. `previous` is only borrowed for the
    // call, so the pointer must be null again before this returns.
    _replaced = &static_cast<const lkFloxPlayerBase&>(previous);
    host::guarded([] { shout(msg::floxPlayerStash); });
    _replaced = nullptr;
    shout(msg::floxPlayerResolveConflicts);
}

void lkFloxSession::loginIntegrityCheck() {
    const std::string signedIn = profileID();
    const std::string& owner = player().facebookID();
    // Only two known and different ids count as a mismatch: signed in as "12" with a record of
    // "34" logs out, while an empty id on either side keeps the record.
    if (player().isGuest() || signedIn.empty() || owner.empty() || signedIn == owner) return;
    log("facebook id mismatch");
    logout();
}

void lkFloxSession::logout() {
    shout(msg::floxLogout);
    cloud().logout();
    // If the player is now a guest and the profile is still signed in, this starts the login for
    // that profile's own record.
    facebookLoginCheck();
}

} // namespace lumenkit
