#pragma once

#include "platform/encoding.h"

/// The device SDK's helpers for bytes and signatures.
namespace Kolo::Utils {

using Engine::Bytes;
using Platform::ByteView;

/// "0A-FF-10", or "0AFF10" when compact; "<empty>" for no bytes.
std::string ByteArrayToString(ByteView bytes, bool compact = false);
/// Takes a leading "0x" and an odd number of digits.
std::optional<Bytes> StringToByteArray(std::string_view hex);

/// These throw `std::out_of_range` when the number does not lie within the data.
int32_t GetLittleEndianIntegerFromByteArray(ByteView data, size_t startIndex);
uint16_t GetLittleEndianInt16FromByteArray(ByteView data, size_t startIndex);
uint64_t GetBigEndian(ByteView data, size_t startIndex, size_t width);
Bytes Slice(ByteView data, size_t startIndex, size_t length);

/// Puts the new byte in front.
Bytes addByteToArray(ByteView bArray, uint8_t newByte);
Bytes Int32toLittleEndianByteArray(int32_t data);
void AppendBigEndian(Bytes& bytes, uint64_t number, size_t width);

/// These ask the Bluetooth plug-in, and give no bytes for what it cannot read.
Bytes CreatePublicKey(const std::string& signingPublicKeyPEM);
Bytes CreateSignatureBytes(const Bytes& signatureBytes);
bool VerifySignature(const Bytes& payload, const Bytes& signingKey, const Bytes& signature);

} // namespace Kolo::Utils
