#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/runtime/Crypto.h"

struct evp_pkey_st;

namespace services {

/// 128 unguessable bits, in hex.
std::string randomToken();
/// What the database holds in place of a token.
std::string tokenDigest(std::string_view token);
/// Slow on purpose (scrypt).
std::string passwordHash(std::string_view password, std::string_view salt);
/// Takes the same time wherever the two differ.
bool sameSecret(std::string_view a, std::string_view b);

/// A fresh RSA key pair, which never leaves memory.
class RsaKeyPair {
public:
    RsaKeyPair();

    host::RsaPublicKey publicKey() const;
    /// Undoes `host::rsaEncrypt`.
    std::optional<std::string> decrypt(std::string_view bytes) const;

private:
    std::unique_ptr<evp_pkey_st, void (*)(evp_pkey_st*)> _key;
};

} // namespace services
