/*
 * Declares a SocialNetwork that works through a ServiceLink and shows its own dialogs. Being
 * signed in means holding a token: `_token` starts empty, a sign-in fills it, and a 401 for it
 * empties it again. The connections and the two dialog pointers record what is under way, and
 * dispose() ends them together.
 */
#pragma once

#include <memory>

#include "host/services/SocialNetwork.h"
#include "host/services/standin/Errands.h"
#include "host/services/standin/ServiceLink.h"

namespace host {

class FriendPicker;
class SignInDialog;

/// The accounts and requests of `hoard-services`, with the dialogs that a phone would draw itself.
class SocialStandIn final : public SocialNetwork {
public:
    SocialStandIn(Host& host, Errands& errands);
    // Defined in the source file, because deleting through the unique_ptrs below needs the dialog
    // types that are just declared here.
    ~SocialStandIn() override;

    /// Empty unless signed in.
    const std::string& token() const { return _token; }

    bool supported() const override { return true; }
    void init(const std::string& appId) override;
    void dispose() override;

    void authenticate(const std::string& permissions) override;
    bool authenticated() const override { return !_token.empty(); }

    void requestProfile() override;
    void requestFriends() override;
    Connection graphRequest(const std::string& path, const std::string& method,
                            std::function<void(const GraphAnswer&)> done) override;
    std::string graphUrl() const override { return _link.url(); }

    Connection showRequestDialog(const RequestDialog& dialog, std::function<void(const DialogResult&)> done) override;
    void logAppEvent(const std::string& name, const Record& parameters) override;
    void showPage(const std::string& pageId) override;
    Connection composeMail(const std::string& subject, const std::string& recipient, const std::string& body,
                           std::function<void(MailOutcome)> done) override;

private:
    using Reply = ServiceLink::Reply;
    using DialogDone = std::function<void(const DialogResult&)>;

    void submitSignIn(const std::string& name, const std::string& password, bool newAccount);
    void endSignIn(SessionEvent event);
    void storeToken(const std::string& token);
    // Adds the token to what it sends. Signing in has none yet and goes to `_link` directly.
    Connection call(ServiceLink::Call call, std::function<void(const Reply&)> done);
    void requestForAll(const std::string& path, Connection& request);
    void pickRecipients(const RequestDialog& dialog, const DialogDone& done);
    void sendRequest(const RequestDialog& dialog, const std::vector<std::string>& recipients, const DialogDone& done);

    Host& _host;
    Errands& _errands;
    ServiceLink _link;
    // Empty until init(), and used for both reading and storing the token.
    std::string _storeName;
    std::string _token;
    std::unique_ptr<SignInDialog> _signInDialog;
    std::unique_ptr<FriendPicker> _picker;
    // Connected while a deferred sign-in or a request for one is pending, which keeps a second
    // from starting.
    Connection _signIn;
    Connection _profile;
    Connection _friends;
    // Has to be disconnected whenever `_picker` is reset, as its answer goes straight to the
    // picker.
    Connection _pickerFriends;
};

} // namespace host
