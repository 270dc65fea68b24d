#include "lumenkit/plugins/facebook/FacebookConnect.h"

#include "lumenkit/plugins/facebook/Extension.h"
#include "lumenkit/plugins/netstat/lkNetworkStatus.h"

namespace lumenkit {

using extension::debugToast;
using extension::social;

void FacebookConnect::declare(Type<FacebookConnect>& type) {
    type.listen(msg::sendEmail, &FacebookConnect::sendEmail);
    type.listen(msg::logEvent, &FacebookConnect::logEvent);
    type.listen(msg::deviceNetworkStatusChanged, &FacebookConnect::deviceNetworkStatusChanged);
}

void FacebookConnect::onCreate() {
    makeGlobal("facebook", *this);
    setSaveKey("com.quillon.FacebookConnect");
}

void FacebookConnect::setup(const std::string& applicationID) {
    if (!extension::available(*this)) return;
    log("initializing Facebook app...");
    social().init(applicationID);
    _session = social().sessionEvents.connect(std::bind_front(&FacebookConnect::onSessionEvent, this));
    login();
}

void FacebookConnect::onRelease() {
    _session.disconnect();
    _mail.disconnect();
    if (isSupported()) social().dispose();
}

bool FacebookConnect::isSupported() const { return social().supported(); }

bool FacebookConnect::isAuthenticated() const { return isSupported() && social().authenticated(); }

void FacebookConnect::login(bool userRequested) {
    if (isSupported() && userRequested) setUserAllowed(true);
    if (!isSupported() || !userAllowed()) {
        shout(msg::facebookConnectStatus, "failed");
    } else if (isAuthenticated()) {
        log("facebook already logged in");
        debugToast(*this, "facebook still logged in");
        shout(msg::facebookConnectStatus, "complete");
    } else {
        log("attempting facebook login");
        debugToast(*this, "attempting facebook login");
        social().authenticate("public_profile,email,user_friends");
    }
}

void FacebookConnect::onSessionEvent(host::SocialNetwork::SessionEvent event) {
    using enum host::SocialNetwork::SessionEvent;
    if (event == signedIn) return onSignedIn();
    if (event == signedOut) {
        log("Logged out Facebook!");
    } else {
        shout(msg::facebookConnectStatus, "failed");
        log("Logged into Facebook failed");
        debugToast(*this, "facebook login failed");
    }
    forgetPlayer();
}

void FacebookConnect::onSignedIn() {
    log("Logged into Facebook!");
    debugToast(*this, "facebook login successful");
    shout(msg::facebookConnectStatus, "complete");
    // What was fetched earlier belongs to the session before, and may be somebody else's.
    profile().markDirty();
    profile().refresh();
    friends().markDirty();
    friends().refresh();
    setUserAllowed(true);
}

void FacebookConnect::forgetPlayer() {
    clear();
    profile().clear();
}

FacebookDeleteRequest& FacebookConnect::deleteRequest(const Value& request) {
    auto& deletion = create<FacebookDeleteRequest>();
    deletion.setup(request);
    return deletion;
}

void FacebookConnect::sendEmail(std::string_view subject, std::string_view recipient, std::string_view body) {
    if (!isSupported()) return;
    _mail = social().composeMail(std::string(subject), std::string(recipient), std::string(body),
                                 std::bind_front(&FacebookConnect::onMailOutcome, this));
}

void FacebookConnect::onMailOutcome(host::SocialNetwork::MailOutcome outcome) const {
    using enum host::SocialNetwork::MailOutcome;
    switch (outcome) {
        case sent: log("Mail sent!"); break;
        case saved: log("Mail saved."); break;
        case cancelled: log("Mail canceled."); break;
        case failed: log("Failed sending mail."); break;
    }
}

void FacebookConnect::logEvent(std::string_view id, const Record& data) {
    if (isSupported()) social().logAppEvent(std::string(id), data);
}

void FacebookConnect::deviceNetworkStatusChanged() {
    if (isSupported() && !isAuthenticated()) login();
}

} // namespace lumenkit
