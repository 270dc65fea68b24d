#pragma once

#include "lumenkit/lkObject.h"
#include "lumenkit/plugins/flox/Messages.h"
#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

namespace lumenkit {

class lkFloxFriends;

/// Keeps the player's record in step with the cloud: a guest's until the player signs in, then the one bound to their
/// Facebook id. The global "floxSession".
class lkFloxSession final : public lkObject, public ISingleton {
public:
    static void declare(Type<lkFloxSession>& type);

    lkFloxPlayerBase& player() const;
    /// The record as this device knows it: `player`, except in the moment when the cloud's version takes its place.
    const lkFloxPlayerBase& localRecord() const { return _replaced ? *_replaced : player(); }
    /// Queues an upload, unless the player is a guest.
    void savePlayer() const;
    /// The player's fields that `changes` set reach the device in one write.
    void inOneWrite(const std::function<void()>& changes) const;

    void refresh();
    void facebookLoginCheck();
    /// Logs out of a record that belongs to someone other than the signed-in profile.
    void loginIntegrityCheck();
    void logout();

    bool loggingIn() const { return _loggingIn; }
    bool refreshing() const { return _refreshing; }

private:
    void onCreate() override;
    void onRelease() override;
    void activateApp();

    void onLogin(const std::string& facebookID, const host::CloudPlayer& previous);
    void onLoginError(const std::string& message, int status);
    void onRefresh(const host::CloudPlayer& previous);
    void onRefreshError(const std::string& message, int status);
    void carryOver(const host::CloudPlayer& previous);

    Link<lkFloxFriends> _friends;
    const lkFloxPlayerBase* _replaced = nullptr;
    host::Connection _login, _refresh;
    bool _loggingIn = false;
    bool _refreshing = false;
};

inline lkFloxSession& floxSession() { return lk::globals().get<lkFloxSession>("floxSession"); }

} // namespace lumenkit
