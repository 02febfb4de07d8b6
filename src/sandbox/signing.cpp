/*
 * Wraps OpenSSL keys for signing, verifying and exchanging public halves. Keys are P-256 when
 * generated and Ed25519 when derived from a name or seed; those read from a PEM or a point hold
 * only the public half, which can verify but not sign. Free functions keep a secret in a file and
 * convert ECDSA signatures between DER and two fixed-size numbers.
 */
#include "sandbox/signing.h"

#include "platform/crypto.h"
#include "platform/files.h"

#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace Sandbox {
namespace {

// The bytes in a P-256 coordinate, and in each of the two numbers of a signature.
constexpr int NumberSize = 32;
constexpr uint8_t UncompressedPoint = 4;

// Ties an OpenSSL handle to its free function, so that every way out of a function releases it.
template <class T>
auto Own(T* handle, auto free) {
    return std::unique_ptr<T, decltype(free)>(handle, free);
}

} // namespace

// Takes ownership of the key. OpenSSL reports failure as null, so the factories can pass its
// result straight in and have it end as an exception.
SigningKey::SigningKey(EVP_PKEY* key) : _key(key, EVP_PKEY_free) {
    if (!key)
        throw std::runtime_error("Cannot make a signing key");
}

SigningKey SigningKey::Generate() {
    return SigningKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

SigningKey SigningKey::Named(std::string_view name) {
    // The same name gives the same key each time. SHA-256 yields 32 bytes, just what an Ed25519
    // private key takes; FromSeed throws for a seed of another size.
    return FromSeed(Platform::Sha256(name));
}

SigningKey SigningKey::FromSeed(ByteView seed) {
    return SigningKey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
}

Bytes KeptSecret(const std::filesystem::path& file) {
    constexpr size_t Size = 32;
    // A file that is absent, unreadable or of another size is treated as no secret, and a new one
    // is written over it.
    if (Bytes kept = Platform::Files::ReadBytes(file).value_or(Bytes()); kept.size() == Size)
        return kept;
    const Bytes made = Platform::SecureRandomBytes(Size);
    // The secret is handed out only once it is stored, so that the next run finds the same one.
    if (!Platform::Files::Write(file, made, Platform::Files::Access::OwnerOnly))
        throw std::runtime_error(file.string() +
                                 ": cannot be written; the data folder must be one that you can write to");
    return made;
}

std::optional<SigningKey> SigningKey::FromPem(std::string_view pem) {
    const auto input = Own(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    EVP_PKEY* key = input ? PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr) : nullptr;
    return key ? std::optional(SigningKey(key)) : std::nullopt;
}

std::optional<SigningKey> SigningKey::FromPoint(ByteView point) {
    // The point comes as x and y without a prefix: 64 bytes, which become 65 here. OpenSSL refuses
    // a wrong length or a point off the curve, and the result is then empty.
    Bytes encoded{UncompressedPoint};
    encoded.insert(encoded.end(), point.begin(), point.end());
    // An array, because the parameter takes a pointer to mutable text. The parameters only point
    // to this and to the encoded bytes, so both must last until the key is made.
    char curve[] = "P-256";
    OSSL_PARAM parameters[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, curve, 0),
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, encoded.data(), encoded.size()),
        OSSL_PARAM_construct_end()};
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters) != 1)
        return std::nullopt;
    return SigningKey(key);
}

std::string SigningKey::PublicPem() const {
    const auto output = Own(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_PUBKEY(output.get(), _key.get());
    char* text = nullptr;
    // The text still belongs to the BIO, so it is copied into the result before the BIO is freed.
    const long length = BIO_get_mem_data(output.get(), &text);
    return {text, static_cast<size_t>(length)};
}

Bytes SigningKey::PublicDer() const {
    // The first call only measures and the second writes. The second moves its pointer forward,
    // hence the separate variable.
    Bytes der(static_cast<size_t>(std::max(i2d_PUBKEY(_key.get(), nullptr), 0)));
    uint8_t* output = der.data();
    i2d_PUBKEY(_key.get(), &output);
    return der;
}

Bytes SigningKey::PublicPoint() const {
    Bytes encoded(1 + 2 * NumberSize);
    size_t length = 0;
    EVP_PKEY_get_octet_string_param(_key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, encoded.data(), encoded.size(),
                                    &length);
    // Drops the prefix, so 65 bytes become 64. A key without an uncompressed P-256 point, such as
    // an Ed25519 one, gives an empty result.
    return length == encoded.size() ? Bytes(encoded.begin() + 1, encoded.end()) : Bytes();
}

Bytes SigningKey::Sign(ByteView data) const {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // This is the largest size a signature can have. A DER signature is often shorter, so the
    // buffer is trimmed to the length that the signing call reports.
    size_t length = static_cast<size_t>(EVP_PKEY_get_size(_key.get()));
    Bytes signature(length);
    // No digest is named: Ed25519 does not accept one, and an EC key uses its default. The
    // one-step call is also needed for Ed25519, which cannot sign in pieces.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, _key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, data.data(), data.size()) != 1)
        throw std::runtime_error("This key cannot sign");
    signature.resize(length);
    return signature;
}

bool SigningKey::Verify(ByteView data, ByteView signature) const {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // OpenSSL may return a negative value for a malformed signature, so only 1 counts as a match.
    return EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, _key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
}

Bytes SignatureToRaw(ByteView der) {
    const uint8_t* input = der.data();
    const auto signature = Own(d2i_ECDSA_SIG(nullptr, &input, static_cast<long>(der.size())), ECDSA_SIG_free);
    Bytes raw(2 * NumberSize);
    // DER leaves out leading zeros, so each number is padded at the front: one of 31 bytes gets
    // one zero byte. A number over 32 bytes does not fit, and the result is empty.
    const bool fits = signature && BN_bn2binpad(ECDSA_SIG_get0_r(signature.get()), raw.data(), NumberSize) > 0 &&
                      BN_bn2binpad(ECDSA_SIG_get0_s(signature.get()), raw.data() + NumberSize, NumberSize) > 0;
    return fits ? raw : Bytes();
}

Bytes SignatureToDer(ByteView raw) {
    if (raw.size() != 2 * NumberSize)
        return {};
    const auto signature = Own(ECDSA_SIG_new(), ECDSA_SIG_free);
    // The signature takes ownership of both numbers, so they are not freed separately.
    ECDSA_SIG_set0(signature.get(), BN_bin2bn(raw.data(), NumberSize, nullptr),
                   BN_bin2bn(raw.data() + NumberSize, NumberSize, nullptr));
    // Measured first, because the DER length varies with the leading bits of the two numbers.
    Bytes der(static_cast<size_t>(i2d_ECDSA_SIG(signature.get(), nullptr)));
    uint8_t* output = der.data();
    i2d_ECDSA_SIG(signature.get(), &output);
    return der;
}

} // namespace Sandbox
