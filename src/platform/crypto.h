#pragma once

#include "platform/encoding.h"

namespace Platform {

Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);
/// Takes the same time wherever the two differ.
bool SecretsMatch(ByteView a, ByteView b);
Bytes SecureRandomBytes(size_t count);

} // namespace Platform
