#pragma once

#include "game.h"

namespace Kolo::Qelvo {

/// What the id text of a car's tag says.
struct TagData {
    /// None unless the text is base64, in either alphabet, of at least 21 bytes.
    static std::optional<TagData> Decode(std::string_view idText);

    uint16_t protocolNumber = 0;
    /// The model number.
    int64_t toyNumber = 0;
    int64_t machineNumber = 0;
    DateTime date;
    /// A zero byte, then the tag's seven.
    Bytes uid;
    /// Names the key that signed the tag; only the 24-byte form has it.
    std::optional<uint32_t> kid;
};

/// A car's tag as the portal read it. The decoded fields stay zero when the id text is not one.
struct TagInfo : TagData {
    /// Throws `std::invalid_argument` when the record does not hold a URL.
    TagInfo(Bytes record, Bytes signature);

    Bytes data;
    Bytes signature;
    std::string uri;
};

} // namespace Kolo::Qelvo
