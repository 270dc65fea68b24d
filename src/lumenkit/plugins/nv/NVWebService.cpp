/*
 * Wins a session from the service in two steps and posts JSON within it. The state "getPublicKey"
 * fetches an RSA key and encrypts the application key with it; "authenticate" sends that token and
 * gets a session id, which is encrypted in turn and stored. `postInSession` then sends the stored
 * session token in a header. All requests go through `post` and share one connection member, so
 * they are meant to run one after another.
 */
#include "lumenkit/plugins/nv/NVWebService.h"

#include "host/runtime/Host.h"
#include "host/runtime/Json.h"
#include "host/runtime/Xml.h"

namespace lumenkit {
namespace {

host::Request jsonRequest(std::string body) {
    return {.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}}, .body = std::move(body)};
}

std::string textField(const host::Response& response, std::string_view name) {
    // A body that is not JSON is read as an empty value, so callers need no separate parse check.
    return host::parseJson(response.body).value_or(Value()).get(name).text();
}

/// An empty key, which encrypts nothing, for a malformed document.
host::RsaPublicKey readPublicKey(std::string_view document) {
    try {
        const host::Xml root = host::Xml::parse(document);
        const auto number = [&](std::string_view name) {
            // A missing or malformed number becomes empty here and does not throw.
            return host::fromBase64(root.child(name).text()).value_or("");
        };
        return {number("Modulus"), number("Exponent")};
    } catch (const host::XmlError&) {
        return {};
    }
}

} // namespace

void NVWebService::declare(Type<NVWebService>& type) {
    type.state("getPublicKey").onStart(&NVWebService::getPublicKey_onStart);
    type.state("authenticate").onStart(&NVWebService::authenticate_onStart);
}

void NVWebService::setup(const std::string& applicationKey, const std::string& address, const std::string& storeName) {
    // The store and the application are both part of the save key, so each pair keeps its own
    // session: store "shop" and application "a" end in "shop.a".
    setSaveKey("com.quillon." + storeName + "." + host::escapeUrl(applicationKey));
    _applicationKey = applicationKey;
    _address = address;
}

void NVWebService::_cleanup() {
    // The answer handlers are bound to this object, so the request is cut off before the rest is
    // cleaned up.
    _request.disconnect();
    lkBlob::_cleanup();
}

std::optional<std::string> NVWebService::encrypt(std::string_view text) const {
    // UTF-16 takes two bytes for a plain letter: "test" is 8 bytes before encryption.
    const auto bytes = host::rsaEncrypt(_publicKey, host::toUtf16(text));
    if (!bytes) return {};
    return host::toBase64(*bytes);
}

bool NVWebService::succeeded(const host::Response& response) {
    // Of the statuses only 200 counts, so 204 is a failure. Status 0 passes only together with
    // `ok`, for an answer that carries no status.
    return response.ok() && (response.status == 200 || response.status == 0);
}

void NVWebService::getPublicKey_onStart() {
    log("[NVWeb] requesting public key");
    post("/api/publickey", jsonRequest("test"), std::bind_front(&NVWebService::onPublicKey, this));
}

void NVWebService::onPublicKey(const host::Response& response) {
    // The key is replaced before success is checked. A failed answer without a usable key leaves
    // an empty one, `encrypt` then gives nothing, and the test below ends in `onError`.
    _publicKey = readPublicKey(textField(response, "PublicKey"));
    const auto token = encrypt(_applicationKey);
    if (!succeeded(response) || !token) {
        log("[NVWeb] get public key failed");
        return onError();
    }
    _applicationToken = *token;
    next();
}

void NVWebService::authenticate_onStart() {
    // The body is the bare base64 token and not JSON, so the JSON headers are left out.
    post("/api/authenticate", {.body = _applicationToken}, std::bind_front(&NVWebService::onAuthenticated, this));
}

void NVWebService::onAuthenticated(const host::Response& response) {
    const std::string id = textField(response, "SessionId");
    // This needs the key that "getPublicKey" fetched in the same run, as the key itself is not
    // stored.
    const auto token = encrypt(id);
    if (!succeeded(response) || id.empty() || !token) {
        log("[NVWeb] authentication failed");
        return onError();
    }
    // Id and token belong together, so they are saved as one batch.
    batchSaveBegin();
    _sessionID.set(id);
    _sessionToken.set(*token);
    batchSaveEnd();
    next();
}

void NVWebService::postInSession(const Value& json, Answered answered) {
    host::Request request = jsonRequest(host::toJson(json));
    // The token is read when the post is made, so a session must have been won or restored by
    // then.
    request.headers.emplace_back("Authorization-Session", _sessionToken());
    // A post that never got an answer is told apart; the other steps fail alike whatever went wrong.
    auto done = [this, answered = std::move(answered)](const host::Response& response) {
        // A broken connection, with status 0 and not `ok`, ends here. A refusal such as 500 has a
        // status and goes to `answered`, which has to check it.
        if (!response.ok() && response.status == 0) return onLoaderIOError(response.error);
        answered(response);
    };
    post("/api/postanything", std::move(request), std::move(done));
}

void NVWebService::post(std::string_view endpoint, host::Request request, Answered answered) {
    request.url = _address + std::string(endpoint);
    request.method = "POST";
    // Storing the connection lets `_cleanup` cut the request off; the one held before is replaced.
    _request = host::Host::current().loader().load(std::move(request), std::move(answered));
}

} // namespace lumenkit
