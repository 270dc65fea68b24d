/*
 * Converts bytes to and from base64, to hex and to UTF-16, and uses OpenSSL for SHA-1 digests and
 * RSA encryption. Bytes travel in strings, which may therefore hold zeros and are not always text.
 * OpenSSL objects are wrapped by owned() as soon as they are made, so early returns free them.
 * Decoding and encryption answer nothing on failure, while malformed UTF-8 is replaced and the
 * conversion goes on.
 */
#include "host/runtime/Crypto.h"

#include <algorithm>
#include <bit>
#include <memory>

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/sha.h>

namespace host {
namespace {

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
// OpenSSL writes straight into the string, which must have its full size beforehand.
unsigned char* roomIn(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// A null object may be wrapped too: unique_ptr then skips the release, and the caller can test for
// it.
template <class Object>
auto owned(Object* object, void (*release)(Object*)) {
    return std::unique_ptr<Object, void (*)(Object*)>(object, release);
}

// Reads the bytes as an unsigned number, the most significant first.
auto bigNumber(std::string_view bytes) {
    return owned(BN_bin2bn(bytesOf(bytes), static_cast<int>(bytes.size()), nullptr), BN_free);
}

auto importKey(const RsaPublicKey& key) {
    const auto modulus = bigNumber(key.modulus);
    const auto exponent = bigNumber(key.exponent);
    // The builder only refers to the two numbers, so they must live until
    // OSSL_PARAM_BLD_to_param() has run.
    const auto builder = owned(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const auto parameters = owned(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = owned(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);

    // Stays null if a step fails, which rsaEncrypt() tests for.
    EVP_PKEY* imported = nullptr;
    if (context && EVP_PKEY_fromdata_init(context.get()) > 0) {
        EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    }
    return owned(imported, EVP_PKEY_free);
}

/// Takes one character off the front of UTF-8 text; a malformed one becomes the replacement character.
char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three, so it starts a character of three
    // bytes. None means ASCII; a single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    // Keeps the lead's payload bits. For E2 82 AC that is 2, and the loop adds six bits from each
    // further byte, giving 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong is left in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : replacement;
}

} // namespace

std::string toBase64(std::string_view bytes) {
    // Room for four digits per group of three bytes, a partial group and the zero that OpenSSL
    // appends: 4 bytes get 9 places, of which 8 are digits. The resize below drops the rest.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(roomIn(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return std::string_view(" \t\r\n").find(c) != std::string_view::npos; });
    // Counts from the first '=' to the end: 2 for "QQ==", 0 if there is none. The next line
    // refuses other characters after it.
    const std::size_t padding = digits.size() - std::min(digits.size(), digits.find('='));
    if (!digits.ends_with(std::string(padding, '=')) || padding > 2) return std::nullopt;

    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(roomIn(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    // OpenSSL returns -1 for bad input and counts padding as decoded bytes: "QQ==" gives 3, and
    // taking off 2 leaves the one real byte.
    if (size < static_cast<int>(padding)) return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02X}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

std::string sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(bytesOf(bytes), bytes.size(), roomIn(digest));
    return digest;
}

std::string toUtf16(std::string_view text) {
    std::string bytes;
    // The low byte goes first, and no byte order mark is written.
    const auto put = [&](char32_t unit) { bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)}; };
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character < 0x10000) {
            put(character);
        } else {
            // Characters beyond 16 bits become a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00.
            // The second half needs no subtraction, since the low ten bits of 0x10000 are zero.
            put(0xD800 + ((character - 0x10000) >> 10));
            put(0xDC00 + (character & 0x3FF));
        }
    }
    return bytes;
}

std::optional<std::string> rsaEncrypt(const RsaPublicKey& key, std::string_view bytes) {
    const auto imported = importKey(key);
    if (!imported) return std::nullopt;
    const auto context = owned(EVP_PKEY_CTX_new(imported.get(), nullptr), EVP_PKEY_CTX_free);
    // The cipher is as long as the modulus. No padding is chosen, so OpenSSL's default, PKCS #1
    // v1.5, applies; it takes 11 bytes, so a modulus of 128 bytes encrypts at most 117, and longer
    // input yields nothing.
    std::string cipher(key.modulus.size(), '\0');
    std::size_t size = cipher.size();
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_encrypt(context.get(), roomIn(cipher), &size, bytesOf(bytes), bytes.size()) <= 0) {
        return std::nullopt;
    }
    cipher.resize(size);
    return cipher;
}

} // namespace host
