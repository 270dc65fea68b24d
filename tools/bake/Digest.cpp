/*
 * Hashes the digest so far together with the next piece, so the order of the pieces and the
 * borders between them count too.
 */
#include "bake/Digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace bake {

Digest& Digest::add(std::string_view piece) {
    const std::string input = fmt::format("{}:{}", _hex, piece);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), hash.data());
    // Half of the SHA-256 is kept: 16 bytes, written as 32 hex digits.
    _hex = fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + 16, ""));
    return *this;
}

} // namespace bake
