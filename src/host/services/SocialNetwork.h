#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/runtime/Signal.h"
#include "host/runtime/Value.h"

namespace host {

/// The social network. Events and callbacks come in a later frame, never inside the call.
class SocialNetwork {
public:
    enum class SessionEvent { signedIn, signedOut, failed, cancelled };

    struct GraphAnswer {
        std::string path;
        bool ok = false;
        /// "me": {id, name, first_name, last_name, email}. "me/friends": {data: [{id, name}]}.
        /// "me/apprequests": {data: [{id, data, from: {id, name}}]}. A good answer to these has at least its `id` or
        /// its `data` list.
        Value json;
    };

    struct RequestDialog {
        std::string message;
        std::string title;
        std::string data;
        /// Ids joined by ","; when empty, the player picks from a list.
        std::string recipients;
        /// Sends to the given recipients without asking.
        bool frictionless = false;
        std::string actionType;
        std::string objectId;
    };

    struct DialogResult {
        enum class Outcome { finished, cancelled, failed };
        Outcome outcome = Outcome::failed;
        std::vector<std::string> to;
    };

    enum class MailOutcome { sent, saved, cancelled, failed };

    virtual ~SocialNetwork() = default;

    virtual bool supported() const = 0;
    virtual void init(const std::string& appId) = 0;
    /// Closes what is open and drops the requests under way.
    virtual void dispose() = 0;

    /// Ends in one session event. A player who signed in on an earlier run is not asked again.
    virtual void authenticate(const std::string& permissions) = 0;
    /// False at every start until `authenticate` has succeeded.
    virtual bool authenticated() const = 0;
    Signal<SessionEvent> sessionEvents;

    /// Answered through `graphEvents`, with the paths "me" and "me/friends".
    virtual void requestProfile() = 0;
    virtual void requestFriends() = 0;
    Signal<const GraphAnswer&> graphEvents;
    /// The path goes into the address as it is: escape the ids in it.
    virtual Connection graphRequest(const std::string& path, const std::string& method,
                                    std::function<void(const GraphAnswer&)> done) = 0;
    /// What "/ID/picture?..." is appended to, with its scheme; empty while there is no service.
    virtual std::string graphUrl() const = 0;

    virtual Connection showRequestDialog(const RequestDialog& dialog,
                                         std::function<void(const DialogResult&)> done) = 0;
    virtual void logAppEvent(const std::string& name, const Record& parameters) = 0;
    virtual void showPage(const std::string& pageId) = 0;
    virtual Connection composeMail(const std::string& subject, const std::string& recipient, const std::string& body,
                                   std::function<void(MailOutcome)> done) = 0;
};

} // namespace host
