#pragma once

#include <map>

#include "host/services/SocialNetwork.h"
#include "lumenkit/lkObject.h"
#include "lumenkit/plugins/facebook/Messages.h"

namespace lumenkit {

/// The friends who play, fetched again after each spell in the background. The global "facebookFriends".
class FacebookGetFriends final : public lkObject, public ISingleton {
public:
    /// Names by Facebook id.
    using Profiles = std::map<std::string, std::string, std::less<>>;

    static void declare(Type<FacebookGetFriends>& type);

    const Profiles& profiles() const { return _profiles; }

    /// Fetches them if they are dirty, then shouts "facebookFriendsRefreshed".
    void refresh();
    void markDirty() { _dirty = true; }

private:
    void onCreate() override;
    void onRelease() override { _graph.disconnect(); }
    void onGraphEvent(const host::SocialNetwork::GraphAnswer& answer);

    Profiles _profiles;
    host::Connection _graph;
    bool _refreshing = false;
    bool _dirty = true;
};

} // namespace lumenkit
