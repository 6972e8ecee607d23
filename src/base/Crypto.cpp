/*
 * Hashes text with OpenSSL and draws random numbers that favour no value below a limit.
 */
#include "base/Crypto.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <limits>

#include "base/Log.h"

namespace tavik {

Bytes Sha256(std::string_view data) {
    Bytes digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::uint64_t SecureRandom() {
    std::uint64_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) log::Fatal("no secure random source");
    return bits;
}

std::uint64_t SecureRandomBelow(std::uint64_t limit) {
    // The largest multiple of the limit that fits; draws from there up are repeated, as they would
    // favour small remainders. The limit must not be 0.
    const std::uint64_t fairEnd = std::numeric_limits<std::uint64_t>::max() / limit * limit;
    for (;;) {
        if (const std::uint64_t bits = SecureRandom(); bits < fairEnd) return bits % limit;
    }
}

}  // namespace tavik
