/*
 * Makes the tags of simulated cars from a model's number and a copy number, with nothing random,
 * so that equal input gives equal bytes. `Of` derives the UID, packs it with the number into a web
 * address, wraps that in a record and signs the record. `IsGenuine` checks with the same named
 * key, and the last two methods alter a copy of a finished tag.
 */
#include "sandbox/toys/car_tag.h"

#include "devicelink/sdk/utils.h"
#include "gamedata/catalogue/definitions.h"
#include "platform/crypto.h"
#include "sandbox/signing.h"

namespace Sandbox {
using Kolo::Utils::AppendBigEndian;

namespace {

constexpr uint64_t MachineNumber = 7;
/// 1 January 2026.
constexpr uint64_t MadeAt = 1'767'225'600;

SigningKey TagKey() {
    return SigningKey::Named("simulated car tags");
}

} // namespace

CarTag CarTag::Of(int64_t apn, int copy) {
    // The slash keeps pairs apart: 1 and 23 hash "1/23", while 12 and 3 hash "12/3".
    CarTag tag{.apn = apn, .uid = Platform::Sha256(fmt::format("{}/{}", apn, copy))};
    tag.uid.resize(7);
    tag.uid[0] = 0x04;

    // 1 + 5 + 3 + 5 + 7 = 21 bytes, which base64 turns into exactly 28 letters without padding.
    // `WithGarbledRecord` counts on that length.
    Bytes data{1};
    AppendBigEndian(data, static_cast<uint64_t>(apn), 5);
    AppendBigEndian(data, MachineNumber, 3);
    AppendBigEndian(data, MadeAt, 5);
    data.insert(data.end(), tag.uid.begin(), tag.uid.end());

    const std::string address = "qelvo.test/" + Platform::ToBase64Url(data);
    // The payload length counts the byte 0x02 as well as the address: 11 + 28 letters give 40, and
    // a record of 44 bytes.
    tag.uriRecord = {0x91, 1, static_cast<uint8_t>(address.size() + 1), 'U', 0x02};
    tag.uriRecord.insert(tag.uriRecord.end(), address.begin(), address.end());
    tag.signature = TagKey().Sign(tag.uriRecord);
    return tag;
}

std::vector<CarTag> CarTag::OfCatalogue(const Nimbra::Definitions& catalogue) {
    std::vector<CarTag> tags;
    for (const auto& [apn, car] : catalogue.Cars)
        tags.push_back(Of(apn));
    return tags;
}

std::string CarTag::PortalUid() const {
    return Kolo::Utils::ByteArrayToString(uid, true);
}

bool CarTag::IsGenuine(ByteView uriRecord, ByteView signature) {
    return TagKey().Verify(uriRecord, signature);
}

CarTag CarTag::WithoutRecord() const {
    CarTag tag = *this;
    tag.uriRecord.clear();
    tag.signature.clear();
    return tag;
}

CarTag CarTag::WithGarbledRecord() const {
    // The id text closes the record; a letter outside base64 in its middle leaves it undecodable.
    CarTag tag = *this;
    constexpr size_t IdTextLength = 28;
    const size_t start = tag.uriRecord.size() - IdTextLength;
    // In a record of 44 bytes the id text starts at 16, so bytes 24 to 27 are overwritten.
    std::fill(tag.uriRecord.begin() + static_cast<std::ptrdiff_t>(start + 8),
              tag.uriRecord.begin() + static_cast<std::ptrdiff_t>(start + 12), '*');
    // Signed again, so that the signature still fits the altered record and `IsGenuine` accepts
    // it.
    tag.signature = TagKey().Sign(tag.uriRecord);
    return tag;
}

} // namespace Sandbox
