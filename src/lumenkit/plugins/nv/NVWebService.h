#pragma once

#include "host/runtime/Crypto.h"
#include "host/runtime/Loader.h"
#include "lumenkit/lkBlob.h"

namespace lumenkit {

/// A client of the report service. Its states "getPublicKey" and "authenticate" win a session, which is kept across
/// runs; each goes on to the next queued state, or ends in `onError` or `onLoaderIOError`.
class NVWebService : public lkBlob, public ISingleton {
public:
    static void declare(Type<NVWebService>& type);

    virtual void setup(const std::string& applicationKey, const std::string& address = {},
                       const std::string& storeName = {});

    /// UTF-16, under the service's public key, as base64. Nothing without a usable key.
    std::optional<std::string> encrypt(std::string_view text) const;

protected:
    using Answered = std::function<void(const host::Response&)>;

    static bool succeeded(const host::Response& response);

    bool hasAddress() const { return !_address.empty(); }
    bool hasSession() const { return !_sessionToken().empty(); }
    void forgetSession() { _sessionToken.set(""); }
    /// `answered` gets any answer with a status; when none comes, `onLoaderIOError` is called instead.
    void postInSession(const Value& json, Answered answered);

    /// The key or the session was refused, or the answer made no sense.
    virtual void onError() {}
    virtual void onLoaderIOError(const std::string& error) { log(error); }

    bool keepsSecrets() const override { return true; }
    void _cleanup() override;

private:
    void getPublicKey_onStart();
    void onPublicKey(const host::Response& response);
    void authenticate_onStart();
    void onAuthenticated(const host::Response& response);
    void post(std::string_view endpoint, host::Request request, Answered answered);

    Stored<std::string> _sessionID{*this, "sessionID"};
    Stored<std::string> _sessionToken{*this, "sessionToken"};
    std::string _applicationKey;
    std::string _applicationToken;
    std::string _address;
    host::RsaPublicKey _publicKey;
    host::Connection _request;
};

} // namespace lumenkit
