/*
 * Verifies a payload by hashing it and comparing the hexadecimal text exactly, case included.
 */
#include "devicelink/release/release_info.h"

#include "platform/crypto.h"

namespace Kolo {

bool ReleaseInfo::ChecksumMatches(const Engine::Bytes& payload) const {
    return Platform::ToHex(Platform::Sha256(payload)) == Checksum;
}

} // namespace Kolo
