#pragma once

#include "devicelink/protocol/track.h"

/// The frames of the track set and the booster, which travel inside the portal's envelopes: a start byte, four bytes of
/// addressing, a command, a length, the payload and a CRC, all big-endian. Only outgoing frames are byte-stuffed and
/// have an end byte.
namespace Kolo::Qelvo {

struct AccessoryFrame {
    uint16_t sourceId = 0;
    Track::CommandType command{};
    Bytes payload;
};

/// CRC-16/CCITT-FALSE.
uint16_t ComputeCRC(Platform::ByteView bytes);
Bytes BuildRequestData(Track::CommandType command, const Bytes& payload = {});

/// Joins multipart pieces and checks incoming frames.
class FrameReader {
public:
    /// None for a piece that is not the last, and for anything malformed.
    std::optional<AccessoryFrame> Read(const Bytes& message);

private:
    std::optional<AccessoryFrame> ReadPiece(const Bytes& piece);

    Bytes _rxData;
};

} // namespace Kolo::Qelvo
