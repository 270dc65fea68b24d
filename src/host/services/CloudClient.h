#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/runtime/Signal.h"
#include "host/runtime/Value.h"

namespace host {

/// A player's record: named fields that the backend keeps. The app derives its player class from this.
class CloudPlayer {
public:
    enum class AuthType { guest, key };

    virtual ~CloudPlayer() = default;

    const std::string& id() const { return _id; }
    AuthType authType() const { return _authType; }

    const Record& fields() const { return _fields; }
    /// None until the field is first set. The reference lasts until the record changes.
    const Value& get(std::string_view name) const { return _fields.get(name); }
    /// A change to the current player is written to the device at once, and uploaded only on request.
    void set(std::string_view name, Value value);

    /// Another device uploaded first. Carry this record's gains into `cloudVersion`, and queue an upload of that if it
    /// changed. Afterwards the current player, if it is the same player, holds the fields of `cloudVersion`.
    virtual void onConflict(CloudPlayer& /*cloudVersion*/) {}

private:
    friend class CloudClient;

    std::string _id;
    AuthType _authType = AuthType::guest;
    int _version = 0;
    Record _fields;
    std::function<void()> _changed;
};

/// The cloud backend. Callbacks come in a later frame, never inside the call, and end with their connection.
class CloudClient {
public:
    using PlayerFactory = std::function<std::unique_ptr<CloudPlayer>()>;
    using Players = std::vector<std::unique_ptr<CloudPlayer>>;
    /// `previous` is the current player as it was a moment ago, with all it gained while the call was under way. The
    /// device is written only after the callback, so what that carries over cannot be lost to a crash in between.
    using Replaced = std::function<void(const CloudPlayer& previous)>;
    /// The status is 0 when no usable answer came.
    using Failed = std::function<void(const std::string& message, int status)>;

    virtual ~CloudClient() = default;

    /// Every player that the client hands out is made by the factory. Set it before `init`.
    void setPlayerClass(PlayerFactory factory) { _factory = std::move(factory); }
    /// Brings back the player kept on the device, or makes a new guest, and resumes queued uploads.
    virtual void init(const std::string& gameId, const std::string& gameKey, const std::string& appVersion) = 0;
    /// One object from `init` on: logins, logouts and refreshes change what it holds.
    virtual CloudPlayer& player() = 0;

    /// Works only while the social network's session belongs to the id given as `key`.
    virtual Connection loginWithKey(const std::string& key, Replaced done, Failed failed) = 0;
    /// The current player becomes a new guest. A refresh under way then fails with a transient status.
    virtual void logout() = 0;
    virtual Connection refresh(Replaced done, Failed failed) = 0;
    /// Uploads the record as it is now, when possible; the queue survives a restart and a logout. Ignores a guest.
    virtual void queueUpload(const CloudPlayer& player) = 0;
    virtual bool isTransient(int status) const = 0;
    /// The backend knows one condition, "facebookID IN ?".
    virtual Connection query(const std::string& condition, const std::vector<std::string>& values, int limit,
                             std::function<void(Players)> done, Failed failed) = 0;

    /// Runs `changes` with the current player's record written to the device once, at the end, rather than at each
    /// field that they set. Nested calls write at the end of the outermost.
    virtual void inOneWrite(const std::function<void()>& changes) { changes(); }

    virtual void logEvent(const std::string& id, const Record& data) = 0;
    virtual void logError(const std::string& error, const std::string& message) = 0;
    virtual void logWarning(const std::string& text) = 0;

protected:
    /// A player as it is stored and sent: {id, version, fields}, and `guest` for one that never logged in.
    static Record describe(const CloudPlayer& player);
    static void assign(CloudPlayer& player, const Record& description);
    std::unique_ptr<CloudPlayer> makePlayer(const Record& description) const;
    static void watch(CloudPlayer& player, std::function<void()> changed);

private:
    PlayerFactory _factory = [] { return std::make_unique<CloudPlayer>(); };
};

} // namespace host
