/*
 * Outgoing commands are laid out as a plain block, given a CRC and then escaped between the start
 * and end bytes, while incoming messages are checked by length and CRC without any unescaping. A
 * message that opens with the multipart marker goes into a buffer that the reader keeps between
 * calls. Once joined, those bytes pass the same check as a message that came whole.
 */
#include "devicelink/protocol/frame_codec.h"

#include "devicelink/sdk/utils.h"

namespace Kolo::Qelvo {
namespace {

constexpr uint8_t SOP = 0x8D;
constexpr uint8_t EOP = 0xD8;
constexpr uint8_t ESC = 0xDB;
constexpr uint8_t MULTIPART_SOP = 0x9D;
constexpr uint8_t EscapeMask = 0x20;
constexpr size_t MIN_SIZE = 11;
constexpr size_t MaxSize = MIN_SIZE + UINT16_MAX;
constexpr size_t IDX_SID = 1;
constexpr size_t IDX_CID = 5;
constexpr size_t IDX_LEN = 7;
constexpr size_t IDX_PL = 9;
constexpr size_t PieceHeaderSize = 3;

std::optional<AccessoryFrame> ReadFrame(const Bytes& frame) {
    const auto field = [&](size_t index) { return static_cast<uint16_t>(Utils::GetBigEndian(frame, index, 2)); };
    // Has to come first: the fixed offsets below rely on these 11 bytes, and the subtraction of
    // `MIN_SIZE` would wrap on a shorter frame.
    if (frame.size() < MIN_SIZE)
        return ProtocolError(fmt::format("too short {} < {}", frame.size(), MIN_SIZE));
    if (frame[0] != SOP)
        return ProtocolError("no start-of-package");
    if (field(IDX_LEN) != frame.size() - MIN_SIZE)
        return ProtocolError(fmt::format("payload length mismatch {} != {}", field(IDX_LEN), frame.size() - MIN_SIZE));
    // A block followed by its own CRC has a CRC of 0.
    if (ComputeCRC(std::span(frame).subspan(1)) != 0)
        return ProtocolError("invalid crc");
    return AccessoryFrame{field(IDX_SID), static_cast<Track::CommandType>(field(IDX_CID)),
                          Utils::Slice(frame, IDX_PL, field(IDX_LEN))};
}

} // namespace

uint16_t ComputeCRC(Platform::ByteView bytes) {
    uint16_t crc = 0xFFFF;
    for (const uint8_t byte : bytes) {
        unsigned x = (crc >> 8) ^ byte;
        x ^= x >> 4;
        crc = static_cast<uint16_t>((crc << 8) ^ (x << 12) ^ (x << 5) ^ x);
    }
    return crc;
}

Bytes BuildRequestData(Track::CommandType command, const Bytes& payload) {
    Bytes block{0xFF, 0xFE, 0xFF, 0xFF};
    Utils::AppendBigEndian(block, static_cast<uint16_t>(command), 2);
    Utils::AppendBigEndian(block, payload.size(), 2);
    block.insert(block.end(), payload.begin(), payload.end());
    // The CRC covers the unescaped block without the start byte, so it is appended before the
    // stuffing, which then escapes the CRC bytes as well.
    Utils::AppendBigEndian(block, ComputeCRC(block), 2);

    Bytes frame{SOP};
    for (const uint8_t byte : block) {
        // A 0x8D inside the block goes out as 0xDB 0xAD, so a bare 0x8D or 0xD8 marks a frame's
        // edge.
        if (byte == SOP || byte == EOP || byte == ESC)
            frame.insert(frame.end(), {ESC, static_cast<uint8_t>(byte ^ EscapeMask)});
        else
            frame.push_back(byte);
    }
    frame.push_back(EOP);
    return frame;
}

std::optional<AccessoryFrame> FrameReader::Read(const Bytes& message) {
    return !message.empty() && message[0] == MULTIPART_SOP ? ReadPiece(message) : ReadFrame(message);
}

std::optional<AccessoryFrame> FrameReader::ReadPiece(const Bytes& piece) {
    if (piece.size() <= PieceHeaderSize)
        return ProtocolError(fmt::format("multipart packet too short ({}) < 4)", piece.size()));
    const int index = piece[1];
    const int count = piece[2];
    if (index == 0)
        _rxData.clear();
    else if (_rxData.empty() || _rxData.size() > MaxSize)
        return ProtocolError("multipart packet without its start");
    _rxData.insert(_rxData.end(), piece.begin() + PieceHeaderSize, piece.end());
    // Indices count from 0: of two pieces, index 0 gives 1 != 2 and waits, and index 1 gives 2 ==
    // 2 and reads the joined frame.
    return index + 1 == count ? ReadFrame(_rxData) : std::nullopt;
}

} // namespace Kolo::Qelvo
