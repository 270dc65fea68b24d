#pragma once

#include <map>

#include "lumenkit/lkObject.h"
#include "lumenkit/plugins/flox/Messages.h"
#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

namespace lumenkit {

/// The records of the player's friends. The global "floxFriends".
class lkFloxFriends final : public lkObject, public ISingleton {
public:
    static void declare(Type<lkFloxFriends>& type);

    /// By Facebook id. Nobody leaves it while the app runs.
    const std::map<std::string, FriendRecord>& friends() const { return _friends; }
    /// Shouts "floxFriendsRefreshed" when the answer is in.
    void refresh();
    bool refreshing() const { return _refreshing; }

private:
    void onCreate() override { makeGlobal("floxFriends", *this); }
    void onRelease() override { _query.disconnect(); }
    void onAnswer(host::CloudClient::Players players);
    void onError(const std::string& message, int status);

    std::map<std::string, FriendRecord> _friends;
    host::Connection _query;
    bool _refreshing = false;
};

} // namespace lumenkit
