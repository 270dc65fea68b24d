/*
 * Wraps the OpenSSL calls behind tokens, password hashes and the RSA key pair. Results of random
 * and hash functions leave as hex text, while key numbers and decrypted data are raw bytes. A
 * failure of the library itself throws, but a message that cannot be decrypted gives an empty
 * optional, since that depends on the input.
 */
#include "services/server/Secrets.h"

#include <stdexcept>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

namespace services {
namespace {

// Also sets the size of the decryption buffer: 2048 bits are 256 bytes.
constexpr unsigned rsaBits = 2048;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void check(bool ok) {
    if (!ok) throw std::runtime_error("OpenSSL failed");
}

// A number of the key as big-endian bytes without leading zeros, so 65537 becomes the three bytes
// 01 00 01. OpenSSL allocates the number because the pointer starts as null, and the caller has to
// free it.
std::string keyNumber(const EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    check(EVP_PKEY_get_bn_param(key, name, &number) == 1);
    const std::unique_ptr<BIGNUM, void (*)(BIGNUM*)> owner(number, BN_free);
    std::string bytes(BN_num_bytes(number), '\0');
    BN_bn2bin(number, bytesOf(bytes));
    return bytes;
}

} // namespace

std::string randomToken() {
    std::string bytes(16, '\0');
    check(RAND_bytes(bytesOf(bytes), static_cast<int>(bytes.size())) == 1);
    return host::toHex(bytes);
}

std::string tokenDigest(std::string_view token) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytesOf(token), token.size(), bytesOf(digest));
    return host::toHex(digest);
}

std::string passwordHash(std::string_view password, std::string_view salt) {
    // Scrypt needs about 128 * 16384 * 8 bytes, or 16 MiB, which fits the 32 MiB that OpenSSL
    // allows by default; doubling the cost would not. Changing the cost, block size or lanes also
    // makes every stored hash stop matching.
    constexpr int cost = 1 << 14, blockSize = 8, lanes = 1, defaultMemory = 0;
    std::string hash(32, '\0');
    check(EVP_PBE_scrypt(password.data(), password.size(), bytesOf(salt), salt.size(), cost, blockSize, lanes,
                         defaultMemory, bytesOf(hash), hash.size()) == 1);
    return host::toHex(hash);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The comparison reads the same count of bytes from both, so the lengths must be equal first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

RsaKeyPair::RsaKeyPair() : _key(EVP_RSA_gen(rsaBits), EVP_PKEY_free) { check(_key != nullptr); }

host::RsaPublicKey RsaKeyPair::publicKey() const {
    return {keyNumber(_key.get(), OSSL_PKEY_PARAM_RSA_N), keyNumber(_key.get(), OSSL_PKEY_PARAM_RSA_E)};
}

std::optional<std::string> RsaKeyPair::decrypt(std::string_view bytes) const {
    const std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> context(EVP_PKEY_CTX_new(_key.get(), nullptr),
                                                                         EVP_PKEY_CTX_free);
    check(context && EVP_PKEY_decrypt_init(context.get()) == 1 &&
          EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1);
    std::string plain(rsaBits / 8, '\0');
    // Goes in as the room in the buffer and comes back as the length of the message.
    std::size_t size = plain.size();
    if (EVP_PKEY_decrypt(context.get(), bytesOf(plain), &size, bytesOf(bytes), bytes.size()) != 1) return {};
    plain.resize(size);
    return plain;
}

} // namespace services
