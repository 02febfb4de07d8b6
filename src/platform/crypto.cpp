/*
 * Wraps OpenSSL for digests, keyed digests, secret comparison and random bytes; whatever yields
 * bytes returns them raw, not as hex or base64 text.
 */
#include "platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Platform {

Bytes Sha1(ByteView data) {
    Bytes digest(SHA_DIGEST_LENGTH);
    SHA1(data.data(), data.size(), digest.data());
    return digest;
}

Bytes Sha256(ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(data.data(), data.size(), digest.data());
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(), nullptr);
    return digest;
}

bool SecretsMatch(ByteView a, ByteView b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    // RAND_bytes returns 1 on success; otherwise this throws, so the zero-filled buffer never
    // reaches a caller as random.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no secure random source");
    return bytes;
}

} // namespace Platform
