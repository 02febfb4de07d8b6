#pragma once

#include "platform/encoding.h"

#include <filesystem>
#include <memory>

struct evp_pkey_st;

namespace Sandbox {

using Engine::Bytes;
using Platform::ByteView;

/// A key pair of the toy maker, or the public half of one.
class SigningKey {
public:
    /// A fresh ECDSA key on P-256, which signs SHA-256 digests in DER.
    static SigningKey Generate();
    /// An Ed25519 key that depends on the name alone, so that it gives the same signatures in every run.
    static SigningKey Named(std::string_view name);
    /// An Ed25519 key made from 32 bytes.
    static SigningKey FromSeed(ByteView seed);
    static std::optional<SigningKey> FromPem(std::string_view pem);
    static std::optional<SigningKey> FromPoint(ByteView point);

    std::string PublicPem() const;
    /// An X.509 SubjectPublicKeyInfo.
    Bytes PublicDer() const;
    /// The two 32-byte coordinates of a P-256 key; empty for another kind.
    Bytes PublicPoint() const;

    Bytes Sign(ByteView data) const;
    bool Verify(ByteView data, ByteView signature) const;

private:
    explicit SigningKey(evp_pkey_st* key);

    std::shared_ptr<evp_pkey_st> _key;
};

/// 32 random bytes, made once and kept in the file, which only its owner can read. Throws, naming the file, when they
/// cannot be kept.
Bytes KeptSecret(const std::filesystem::path& file);

/// The toys take an ECDSA signature as two 32-byte numbers. Both give no bytes for what is no such signature.
Bytes SignatureToRaw(ByteView der);
Bytes SignatureToDer(ByteView raw);

} // namespace Sandbox
