/*
 * Converts between bytes, hex text and integers, and hands key and signature work to the Android
 * plug-in. Reads of numbers go through one bounds-checked copy, and the little-endian ones reverse
 * that copy and then reuse the big-endian reader.
 */
#include "devicelink/sdk/utils.h"

#include "devicelink/sdk/android_plugin.h"

#include <fmt/format.h>

namespace Kolo::Utils {
namespace {

uint64_t GetLittleEndian(ByteView data, size_t startIndex, size_t width) {
    // Slice returns a copy, so reversing it leaves the caller's data alone: 34 12 becomes 12 34
    // and is read as 0x1234.
    Bytes bytes = Slice(data, startIndex, width);
    std::ranges::reverse(bytes);
    return GetBigEndian(bytes, 0, width);
}

} // namespace

std::string ByteArrayToString(ByteView bytes, bool compact) {
    return bytes.empty() ? "<empty>" : fmt::format("{:02X}", fmt::join(bytes, compact ? "" : "-"));
}

std::optional<Bytes> StringToByteArray(std::string_view hex) {
    if (hex.starts_with("0x"))
        hex.remove_prefix(2);
    if (hex.empty())
        return std::nullopt;
    // An odd digit count gets a leading zero, so "F10" is parsed as "0F10" and gives 0F 10.
    return Platform::FromHex(std::string(hex.size() % 2, '0').append(hex));
}

int32_t GetLittleEndianIntegerFromByteArray(ByteView data, size_t startIndex) {
    return static_cast<int32_t>(GetLittleEndian(data, startIndex, 4));
}

uint16_t GetLittleEndianInt16FromByteArray(ByteView data, size_t startIndex) {
    return static_cast<uint16_t>(GetLittleEndian(data, startIndex, 2));
}

uint64_t GetBigEndian(ByteView data, size_t startIndex, size_t width) {
    uint64_t number = 0;
    for (const uint8_t byte : Slice(data, startIndex, width))
        number = number << 8 | byte;
    return number;
}

Bytes Slice(ByteView data, size_t startIndex, size_t length) {
    // Subtracting after the first test cannot wrap, whereas startIndex + length could overflow and
    // pass.
    if (startIndex > data.size() || length > data.size() - startIndex)
        throw std::out_of_range("Array is of invalid size");
    const auto part = data.subspan(startIndex, length);
    return {part.begin(), part.end()};
}

Bytes addByteToArray(ByteView bArray, uint8_t newByte) {
    Bytes bytes{newByte};
    bytes.insert(bytes.end(), bArray.begin(), bArray.end());
    return bytes;
}

Bytes Int32toLittleEndianByteArray(int32_t data) {
    Bytes bytes;
    AppendBigEndian(bytes, static_cast<uint32_t>(data), 4);
    std::ranges::reverse(bytes);
    return bytes;
}

void AppendBigEndian(Bytes& bytes, uint64_t number, size_t width) {
    // The body sees the width already lowered, so a width of 4 shifts by 24, 16, 8 and 0. The
    // width must not exceed 8, since shifting a 64-bit number by 64 or more is undefined.
    while (width-- > 0)
        bytes.push_back(static_cast<uint8_t>(number >> 8 * width));
}

Bytes CreatePublicKey(const std::string& signingPublicKeyPEM) {
    return AndroidPlugin::Call(&Platform::BleKitBridge::CreatePublicKey, signingPublicKeyPEM);
}

Bytes CreateSignatureBytes(const Bytes& signatureBytes) {
    return AndroidPlugin::Call(&Platform::BleKitBridge::CreateSignatureBytes, signatureBytes);
}

bool VerifySignature(const Bytes& payload, const Bytes& signingKey, const Bytes& signature) {
    // An empty key or signature, which is what the two functions above give for unreadable input,
    // fails without asking the plug-in.
    return !signingKey.empty() && !signature.empty() &&
           AndroidPlugin::Call(&Platform::BleKitBridge::VerifySignature, payload, signingKey, signature);
}

} // namespace Kolo::Utils
