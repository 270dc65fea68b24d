#pragma once

#include "host/services/SocialNetwork.h"
#include "lumenkit/lkObject.h"
#include "lumenkit/plugins/facebook/Messages.h"

// App requests carry the heart gifts and heart asks between friends.

namespace lumenkit {

class FacebookGetRequests final : public lkObject, public ISingleton {
public:
    /// Each call ends in one "facebookAppRequests".
    void refresh();

private:
    void onRelease() override { _calls.clear(); }

    std::vector<host::Connection> _calls;
};

/// The global "facebookSendRequest". Recipients are ids joined by ","; without any, the player picks them.
class FacebookSendRequest final : public lkObject, public ISingleton {
public:
    /// Ends in "facebookSendRequestSuccess" for each recipient, or in "facebookSendRequestFailed".
    void gift(std::string_view objectID, std::string_view recipients = {});
    /// Ends in "facebookSendRequestAskSuccess" or "facebookSendRequestFailed".
    void ask(std::string_view objectID, std::string_view recipients = {});

private:
    using Recipients = std::vector<std::string>;
    using Finished = void (FacebookSendRequest::*)(const Recipients&) const;

    void onCreate() override { makeGlobal("facebookSendRequest", *this); }
    void onRelease() override { _dialogs.clear(); }

    void openDialog(const char* kind, const char* actionType, std::string_view objectID, std::string_view recipients,
                    Finished finished);
    void onGiftFinished(const Recipients& to) const;
    void onAskFinished(const Recipients& to) const;

    std::vector<host::Connection> _dialogs;
};

/// Ends in "facebookRequestDeleted" or "facebookRequestDeleteFailed", and releases itself.
class FacebookDeleteRequest final : public lkObject {
public:
    void setup(const Value& request);
    const std::string& id() const { return _id; }

private:
    void onRelease() override { _call.disconnect(); }
    void onAnswer(const host::SocialNetwork::GraphAnswer& answer);

    std::string _id;
    host::Connection _call;
};

} // namespace lumenkit
