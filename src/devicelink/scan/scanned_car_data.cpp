/*
 * Packs a tag's address into an NDEF short record, and reads the car's id, uid and model number
 * back out of one. Records travel as base64 text; SetNFCURIRecord stores the text and has
 * TryParseNFCURIRecord derive Qelvo, Uid and Apn from it, so these three follow the stored record.
 * DebugCreateScannedCarData goes the other way and builds a record that the same parser can cut
 * up.
 */
#include "devicelink/scan/scanned_car_data.h"

#include "devicelink/protocol/tag_info.h"
#include "devicelink/sdk/utils.h"
#include "platform/crypto.h"

namespace Nimbra {
namespace Utils = Kolo::Utils;

namespace {

// In a record built by DebugCreateScannedCarData, 3 header bytes, 1 type byte, 1 prefix byte and
// the 11 characters of "qelvo.test/" make 16.
constexpr size_t IdTextOffset = 16;
constexpr size_t IdTextLength = 28;
constexpr uint8_t ShortRecordHeader = 0x91;

} // namespace

ScannedCarData::ScannedCarData(std::string nfcUriRecord, std::string signature) : Signature(std::move(signature)) {
    SetNFCURIRecord(std::move(nfcUriRecord));
}

ScannedCarData ScannedCarData::DebugCreateScannedCarData(int64_t apn, std::string_view uidHex, std::string signature) {
    Bytes tagData{1};
    // The layout is 21 bytes: a leading 1, five bytes of model number, zeros up to index 14, then
    // seven bytes of uid. A shorter uid is filled up with zeros and a longer one is cut. In
    // base64, 21 bytes give exactly 28 characters without padding, the length of the id text.
    Utils::AppendBigEndian(tagData, static_cast<uint64_t>(apn), 5);
    tagData.resize(14);
    std::ranges::copy(ConvertStringDataBackToBytes(uidHex), std::back_inserter(tagData));
    tagData.resize(21);
    const Bytes payload = Utils::addByteToArray("qelvo.test/" + Platform::ToBase64(tagData), 0x02);
    return {RebuildNFCRecord(payload, "55"), std::move(signature)};
}

std::string ScannedCarData::RebuildNFCRecord(const Bytes& payload, std::string_view typeHex) {
    const Bytes type = ConvertStringDataBackToBytes(typeHex);
    // Each length is stored in a single byte, where 256 would wrap to 0. A 40-byte payload with a
    // one-byte type gives a record of 3 + 1 + 40 = 44 bytes.
    if (payload.size() > UINT8_MAX || type.size() > UINT8_MAX)
        throw std::invalid_argument("A short record holds at most 255 bytes");
    Bytes record{ShortRecordHeader, static_cast<uint8_t>(type.size()), static_cast<uint8_t>(payload.size())};
    record.insert(record.end(), type.begin(), type.end());
    record.insert(record.end(), payload.begin(), payload.end());
    return Platform::ToBase64(record);
}

std::string ScannedCarData::RebuildNFCRecord(std::string_view payloadHex, std::string_view typeHex) {
    return RebuildNFCRecord(ConvertStringDataBackToBytes(payloadHex), typeHex);
}

Bytes ScannedCarData::ConvertStringDataBackToBytes(std::string_view hex) {
    const std::optional<Bytes> bytes = Platform::FromHex(hex);
    return bytes ? *bytes : throw std::invalid_argument("The text is not pairs of hexadecimal digits");
}

void ScannedCarData::SetNFCURIRecord(std::string record) {
    _nfcUriRecord = std::move(record);
    // A record long enough to hold an id text is accepted even if that text does not decode; Apn
    // is then -1. When this throws, the new text and the emptied fields are already in place.
    if (!TryParseNFCURIRecord() && Qelvo.empty() && !_nfcUriRecord.empty())
        throw std::invalid_argument("The record is not that of a car's tag");
}

bool ScannedCarData::TryParseNFCURIRecord() {
    const Bytes record = Platform::FromBase64(_nfcUriRecord).value_or(Bytes());
    // Text that is not base64 counts as an empty record, and anything under 44 bytes gives an
    // empty id text.
    Qelvo = record.size() >= IdTextOffset + IdTextLength ? ToText(record).substr(IdTextOffset, IdTextLength) : "";
    const auto tag = Kolo::Qelvo::TagData::Decode(Qelvo);
    Uid = tag ? Utils::ByteArrayToString(std::span(tag->uid).subspan(1), true) : "";
    Apn = tag ? tag->toyNumber : -1;
    return tag.has_value();
}

std::string ScannedCarData::GetInstanceId() const {
    // The hash covers address and signature together, so a change in either gives another id.
    return Platform::ToHex(Platform::Sha1(_nfcUriRecord + "." + Signature));
}

} // namespace Nimbra
