/*
 * Splits a factory token into its fields by walking it once from front to back, and formats the
 * result as text for reading. The token constructor cuts the slices and passes two of them on to
 * the serial and the pin table, which split their own parts. Input of the wrong size leaves the
 * defaults in place instead of throwing, and empty bytes then print as "none".
 */
#include "devicelink/sdk/vpid_token.h"

#include "devicelink/sdk/utils.h"

namespace Kolo {
using Utils::ByteArrayToString;

Serial::Serial(const Bytes& serial) {
    if (serial.size() != VpidToken::SERIAL_LEN)
        return;
    bytes = serial;
    const std::string text = ToText(serial);
    day = text.substr(0, 3);
    year = text.substr(3, 1);
    location = text.substr(4, 2);
    apNumber = text.substr(6, 10);
    revision = text.substr(16, 2);
    // The parts before this one take 3 + 1 + 2 + 10 + 2 = 18 characters, so the item number is
    // whatever follows them.
    itemNumber = text.substr(18);
}

std::string Serial::ToString() const {
    if (bytes.empty())
        return "none";
    return fmt::format("serial bytes: {}\nday: {}\nyear: {}\nlocation: {}\napNumber: {}\nrevision: {}\nitemNumber: {}",
                       ByteArrayToString(bytes), day, year, location, apNumber, revision, itemNumber);
}

ConfigTable::ConfigTable(Bytes table) : bytes(std::move(table)) {
    if (bytes.size() >= 2)
        id = static_cast<int>(Utils::GetBigEndian(bytes, 0, 2));
}

std::string ConfigTable::ToString() const {
    constexpr size_t LastPin = 30;
    if (bytes.empty())
        return "none";
    std::string text = fmt::format("configTable bytes: {}\nid: {}", ByteArrayToString(bytes), id);
    // The id fills bytes 0 and 1, so pin 1 is at byte 2 and pin 30 at byte 31, which needs 32
    // bytes. A shorter table prints only its bytes and id.
    if (bytes.size() >= LastPin + 2) {
        text += "\npin(0) config: PAIRING";
        for (size_t pin = 1; pin <= LastPin; ++pin)
            text += fmt::format("\npin({}) config: {}", pin, EnumName(static_cast<PinType>(bytes[pin + 1])));
    }
    return text;
}

VpidToken::VpidToken(const Bytes& token) {
    if (token.size() < MFG_TOKEN_LEN)
        return;
    bytes = token;
    mfgToken = Utils::Slice(token, 0, BASIC_TOKEN_LEN);

    size_t offset = 0;
    // Each call returns the slice at the old offset and moves the offset past it, so the order of
    // the calls below is the token's layout and must not change.
    const auto next = [&](size_t length) {
        return Utils::Slice(token, std::exchange(offset, offset + length), length);
    };
    protocolVersion = next(1).front();
    serial = Serial(next(SERIAL_LEN));
    publicKeyCompressed = next(PUBLIC_KEY_COMPRESSED_LEN);
    birthTime = next(BIRTH_TIME_LEN);
    machineNumberBytes = next(MACHINE_NUMBER_LEN);
    machineNumber = static_cast<int>(Utils::GetBigEndian(machineNumberBytes, 0, MACHINE_NUMBER_LEN));
    keyIDBytes = next(KEY_ID_LEN);
    keyID = static_cast<int>(Utils::GetBigEndian(keyIDBytes, 0, KEY_ID_LEN));
    // The optional table lies between the key id and the signature, and its length is whatever
    // exceeds the fixed 136 bytes. A token of 168 bytes has a 32-byte table at 68, the signature
    // at 100 and the salt at 164.
    if (token.size() > MFG_TOKEN_LEN)
        configTable.emplace(next(token.size() - MFG_TOKEN_LEN));
    signature = next(SIGNATURE_LEN);
    salt = next(SALT_LEN);
}

std::string VpidToken::ToString() const {
    if (bytes.empty())
        return "none";
    return fmt::format(
        "\nmfgToken: {}\nprotocolVersion: {}\n{}\npublicKeyCompressed: {}\nbirthTime: {}"
        "\nmachineNumberBytes: {}\nmachineNumber: {}\nkeyIDBytes: {}\nkeyID: {}\nsignature: {}\nsalt: {}{}",
        ByteArrayToString(mfgToken), protocolVersion, serial.ToString(), ByteArrayToString(publicKeyCompressed),
        ByteArrayToString(birthTime), ByteArrayToString(machineNumberBytes), machineNumber,
        ByteArrayToString(keyIDBytes), keyID, ByteArrayToString(signature), ByteArrayToString(salt),
        configTable ? "\n" + configTable->ToString() : "");
}

} // namespace Kolo
