#pragma once

#include "host/services/SocialNetwork.h"
#include "lumenkit/lkBlob.h"
#include "lumenkit/plugins/facebook/Messages.h"

namespace lumenkit {

/// The signed-in player's profile, kept on the device and fetched again after each spell in the background. The global
/// "facebookProfile".
class FacebookGetProfile final : public lkBlob, public ISingleton {
public:
    static void declare(Type<FacebookGetProfile>& type);

    /// Empty while nobody is known.
    std::string id() const { return _id(); }
    std::string firstName() const { return _firstName(); }
    std::string lastName() const { return _lastName(); }
    std::string email() const { return _email(); }

    /// Fetches it if it is dirty, then shouts "facebookProfileRefreshed".
    void refresh();
    void markDirty() { _dirty = true; }

private:
    void onCreate() override;
    void onRelease() override { _graph.disconnect(); }
    void onGraphEvent(const host::SocialNetwork::GraphAnswer& answer);

    Stored<std::string> _id{*this, "id"};
    Stored<std::string> _firstName{*this, "firstName", "First"};
    Stored<std::string> _lastName{*this, "lastName", "Last"};
    Stored<std::string> _email{*this, "email", lk::settings().get("placeholderEmail").text()};
    host::Connection _graph;
    bool _refreshing = false;
    bool _dirty = true;
};

} // namespace lumenkit
