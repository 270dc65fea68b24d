#pragma once

#include "lumenkit/lkBlob.h"
#include "lumenkit/plugins/facebook/FacebookGetFriends.h"
#include "lumenkit/plugins/facebook/FacebookGetProfile.h"
#include "lumenkit/plugins/facebook/FacebookRequests.h"

namespace lumenkit {

/// Signs the player in, remembers their consent, and owns the objects that talk to the social network. The global
/// "facebook".
class FacebookConnect final : public lkBlob, public ISingleton {
public:
    static void declare(Type<FacebookConnect>& type);

    /// Signs in again a player who allowed it before.
    void setup(const std::string& applicationID);

    bool isSupported() const;
    bool isAuthenticated() const;
    /// Ends in "facebookConnectStatus".
    void login(bool userRequested = false);
    void userRequestLoginFacebook() { login(true); }

    /// Whether the player has ever left the title screen with Play.
    bool userOffered() const { return _userOffered(); }
    void setUserOffered(bool offered) { _userOffered.set(offered); }
    /// Whether the player agreed to be signed in.
    bool userAllowed() const { return _userAllowed(); }
    void setUserAllowed(bool allowed) { _userAllowed.set(allowed); }

    FacebookGetProfile& profile() { return create<FacebookGetProfile>(); }
    FacebookGetFriends& friends() { return create<FacebookGetFriends>(); }
    FacebookSendRequest& sendRequest() { return create<FacebookSendRequest>(); }
    FacebookGetRequests& getRequests() { return create<FacebookGetRequests>(); }
    /// `request` is an element of "facebookAppRequests".
    FacebookDeleteRequest& deleteRequest(const Value& request);

private:
    void onCreate() override;
    void onRelease() override;

    void onSessionEvent(host::SocialNetwork::SessionEvent event);
    void onSignedIn();
    void forgetPlayer();

    void sendEmail(std::string_view subject, std::string_view recipient, std::string_view body);
    void onMailOutcome(host::SocialNetwork::MailOutcome outcome) const;
    void logEvent(std::string_view id, const Record& data);
    void deviceNetworkStatusChanged();

    Stored<bool> _userOffered{*this, "userOffered"};
    Stored<bool> _userAllowed{*this, "userAllowed"};
    host::Connection _session, _mail;
};

} // namespace lumenkit
