/*
 * A car's tag record is turned into a URL, and the first part of its path is decoded as base64
 * into the numbers that identify the car. A record without a valid host throws, but an id text
 * that cannot be decoded just leaves the fields at zero.
 */
#include "devicelink/protocol/tag_info.h"

#include "devicelink/sdk/utils.h"

namespace Kolo::Qelvo {

std::optional<TagData> TagData::Decode(std::string_view idText) {
    const std::optional<Bytes> bytes = Platform::FromBase64(idText);
    if (!bytes || bytes->size() < 21)
        return std::nullopt;
    const auto number = [&](size_t offset, size_t width) {
        return static_cast<int64_t>(Utils::GetBigEndian(*bytes, offset, width));
    };
    // The fields take 1 + 5 + 3 + 5 + 7 = 21 bytes; three more, making exactly 24, add `kid`.
    return TagData{.protocolNumber = (*bytes)[0],
                   .toyNumber = number(1, 5),
                   .machineNumber = number(6, 3),
                   .date = DateTime(std::chrono::seconds(number(9, 5))),
                   .uid = Utils::addByteToArray(Utils::Slice(*bytes, 14, 7), 0),
                   .kid = bytes->size() == 24 ? std::optional<uint32_t>(number(21, 3)) : std::nullopt};
}

TagInfo::TagInfo(Bytes record, Bytes tagSignature) : data(std::move(record)), signature(std::move(tagSignature)) {
    constexpr size_t HostOffset = 5;
    if (data.empty())
        return;

    // A record of five bytes or fewer leaves this empty and is refused below.
    const std::string address = ToText(data).erase(0, HostOffset);
    const size_t hostEnd = address.find('/');
    const auto fitsHost = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
    };
    if (address.empty() || !std::ranges::all_of(address.substr(0, hostEnd), fitsHost))
        throw std::invalid_argument("The tag's record holds no URL");
    uri = "https://www." + address;

    if (hostEnd == std::string::npos)
        return;
    // Cut at the first slash only, as base64 may itself contain slashes.
    const std::string path = address.substr(hostEnd + 1);
    static_cast<TagData&>(*this) = Decode(path.substr(0, path.find_first_of("?#"))).value_or(TagData{});
}

} // namespace Kolo::Qelvo
