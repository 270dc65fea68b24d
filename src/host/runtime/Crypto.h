#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings throughout.
namespace host {

std::string toBase64(std::string_view bytes);
/// Skips white space; gives nothing for text that is not base64.
std::optional<std::string> fromBase64(std::string_view text);

/// Two upper-case digits a byte.
std::string toHex(std::string_view bytes);

/// The 20 bytes of the digest.
std::string sha1(std::string_view bytes);

/// UTF-8 text as little-endian UTF-16, with no byte order mark.
std::string toUtf16(std::string_view text);

/// Both numbers with the most significant byte first.
struct RsaPublicKey {
    std::string modulus;
    std::string exponent;
};

/// Encrypts one block with PKCS #1 v1.5 padding; gives nothing if the key is unusable or too short for the bytes.
std::optional<std::string> rsaEncrypt(const RsaPublicKey& key, std::string_view bytes);

} // namespace host
