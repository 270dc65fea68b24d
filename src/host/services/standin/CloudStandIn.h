#pragma once

#include <map>

#include "host/services/CloudClient.h"
#include "host/services/standin/ServiceLink.h"

namespace host {

class SocialStandIn;

/// Keeps the current player and the upload queue in a store, and syncs them with `hoard-services`.
class CloudStandIn final : public CloudClient {
public:
    CloudStandIn(Host& host, Errands& errands, const SocialStandIn& social);

    void init(const std::string& gameId, const std::string& gameKey, const std::string& appVersion) override;
    CloudPlayer& player() override;

    Connection loginWithKey(const std::string& key, Replaced done, Failed failed) override;
    void logout() override;
    Connection refresh(Replaced done, Failed failed) override;
    void queueUpload(const CloudPlayer& player) override;
    bool isTransient(int status) const override;
    Connection query(const std::string& condition, const std::vector<std::string>& values, int limit,
                     std::function<void(Players)> done, Failed failed) override;
    void inOneWrite(const std::function<void()>& changes) override;

    void logEvent(const std::string& id, const Record& data) override;
    void logError(const std::string& error, const std::string& message) override;
    void logWarning(const std::string& text) override;

    /// Starts the uploads that are due.
    void update();

private:
    using Reply = ServiceLink::Reply;

    Record newGuest();
    /// A player of the wrong shape sets the store aside, and leaves a guest with what could be read of it.
    Record storedPlayer(const Value& stored);
    bool isCurrent(const std::string& id) const;
    bool renewing(const std::string& id) const;
    ServiceLink::Call playerCall(const std::string& method, const std::string& id) const;
    Record reconcile(const Record& answer);
    void replacePlayer(const Record& cloud, const Replaced& done);
    void uploaded(const Record& sent, const Reply& reply);
    void refused(const std::string& id);
    void acknowledge(const Record& sent, const Value& version);
    void resolveConflict(const Record& cloud);
    void write();
    void log(const std::string& kind, const std::string& name, Record data);

    Host& _host;
    const SocialStandIn& _social;
    ServiceLink _link;
    std::string _root;
    std::string _storeName;
    std::string _appVersion;
    std::unique_ptr<CloudPlayer> _player;
    /// These three by player id. A token outlives a logout for as long as its player's upload waits.
    Record _tokens;
    Record _queue;
    /// The last upload that the cloud took, by player id: an answer read before it landed is older.
    Record _acknowledged;
    /// Players whose uploads the cloud refused even with a new session: they wait for a login.
    Record _refused;
    std::map<std::string, Connection> _uploads;
    /// A new session after a refusal, by player id; the entry stays until an upload lands or a login.
    std::map<std::string, Connection> _renewals;
    double _retryAtMs = 0;
    bool _writesHeld = false;
};

} // namespace host
