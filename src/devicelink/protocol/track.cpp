/*
 * A table from the track bus is read in one pass: first a list of id entries, then the two lists
 * of pieces that refer to those entries by number, then optional firmware versions. Reading past
 * the end or naming an absent entry throws inside the reader, and `Parse` turns that into a logged
 * empty result, so no half-read table gets out.
 */
#include "devicelink/protocol/track.h"

#include "devicelink/sdk/sdk_log.h"
#include "devicelink/sdk/utils.h"

namespace Kolo::Qelvo {
namespace {

using enum Track::Type;

/// An id entry names its piece either by a kind code from this one up, or by one of the consecutive model numbers.
constexpr uint64_t FirstKindCode = 0xF0;
constexpr uint64_t FirstModelNumber = 1102098630;
// Differs from the order of `Track::Type`, which the kind codes follow: code 0xF2 is `FinishLine`,
// while the model number at offset 2 is `Track6Inch`.
constexpr std::array ModelOrder{Pulsebox,   Track12Inch, Track6Inch, BankedCurve,
                                FinishLine, Loop,        JumpLaunch, JumpLanding};

/// Reads a table from left to right, and throws `std::out_of_range` when it does not hold together.
class TableReader {
public:
    explicit TableReader(const Bytes& payload) : _payload(payload) {}

    TrackTable Read() {
        for (uint64_t left = Next(1); left > 0; --left)
            _entries.push_back(ReadIdEntry());

        TrackTable table;
        // The order of these reads is the order in the payload, downstream first.
        table.downstream = ReadTokens();
        table.upstream = ReadTokens();
        if (_payload.size() - _offset >= 2)
            table.firmware = {.track = _payload[_offset + 1], .booster = _payload[_offset]};
        return table;
    }

private:
    uint64_t Next(size_t width) {
        // `exchange` hands over the old offset while moving `_offset` past the field.
        return Utils::GetBigEndian(_payload, std::exchange(_offset, _offset + width), width);
    }

    Track ReadIdEntry() {
        const uint64_t code = Next(1);
        const uint64_t number = Next(4);
        if (code >= FirstKindCode && code < FirstKindCode + ModelOrder.size())
            return {.type = static_cast<Track::Type>(code - FirstKindCode), .apn = static_cast<int64_t>(code << 32)};
        if (number >= FirstModelNumber && number < FirstModelNumber + ModelOrder.size())
            return {.type = ModelOrder[number - FirstModelNumber], .apn = static_cast<int64_t>(number)};
        // An unrecognised entry still takes its place in the list, so the numbers of later entries
        // stay right.
        return {};
    }

    std::vector<Track> ReadTokens() {
        std::vector<Track> pieces(Next(1));
        for (Track& piece : pieces) {
            // Entries are numbered from 1. A 0 wraps to a huge index, which `at` rejects like any
            // other absent entry.
            piece = _entries.at(Next(1) - 1);
            piece.address = static_cast<uint16_t>(Next(2));
            piece.connectedType = static_cast<uint16_t>(Next(1));
        }
        return pieces;
    }

    const Bytes& _payload;
    size_t _offset = 0;
    std::vector<Track> _entries;
};

} // namespace

std::optional<TrackTable> TrackTable::Parse(const Bytes& payload) {
    if (payload.size() < 4)
        return ProtocolError(fmt::format("invalid table length {}", payload.size()));
    try {
        return TableReader(payload).Read();
    } catch (const std::out_of_range&) {
        return ProtocolError("inconsistent table");
    }
}

// Returning `nullopt_t` lets a caller log and return in one statement, whatever its optional
// holds.
std::nullopt_t ProtocolError(std::string_view reason) {
    Log::Print(fmt::format("Kolo.Qelvo.Service: Track protocol error: {}", reason));
    return std::nullopt;
}

} // namespace Kolo::Qelvo
