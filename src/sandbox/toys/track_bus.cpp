/*
 * Turns the bytes of a framed request into a command and payload, and a command and payload into
 * framed bytes to send. Both ways put big-endian header words before the payload and a checksum
 * after it. TrackSet decodes what it receives here and encodes what it sends; nothing is kept
 * between calls.
 */
#include "sandbox/toys/track_bus.h"

namespace Sandbox::TrackBus {
namespace {

constexpr uint8_t Start = 0x8D;
constexpr uint8_t End = 0xD8;
constexpr uint8_t Escape = 0xDB;
constexpr uint8_t PieceStart = 0x9D;
constexpr size_t PieceSize = 32;

void AppendWord(Bytes& bytes, size_t word) {
    bytes.insert(bytes.end(), {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)});
}

} // namespace

uint16_t Crc(const Bytes& bytes) {
    uint16_t crc = 0xFFFF;
    for (const uint8_t byte : bytes) {
        crc ^= static_cast<uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::optional<Request> Decode(const Bytes& frame) {
    if (frame.size() < 2 || frame.front() != Start || frame.back() != End)
        return std::nullopt;
    Bytes block;
    for (size_t i = 1; i + 1 < frame.size(); ++i) {
        if (frame[i] == Start || frame[i] == End)
            return std::nullopt;
        block.push_back(frame[i] == Escape ? frame[++i] ^ 0x20 : frame[i]);
    }

    const auto word = [&](size_t at) { return static_cast<uint16_t>(block[at] << 8 | block[at + 1]); };
    // The size test must come first: the words are read, and 10 subtracted, only on a block that
    // can hold four header words and the checksum. A checksum run over data followed by its own
    // checksum ends at 0.
    if (block.size() < 10 || word(0) != 0xFFFE || word(2) != 0xFFFF || word(6) != block.size() - 10 || Crc(block) != 0)
        return std::nullopt;
    return Request{word(4), Bytes(block.begin() + 8, block.end() - 2)};
}

std::vector<Bytes> Encode(uint16_t source, uint16_t command, const Bytes& payload) {
    Bytes frame;
    for (const size_t word : std::initializer_list<size_t>{source, 0xFFFF, command, payload.size()})
        AppendWord(frame, word);
    frame.insert(frame.end(), payload.begin(), payload.end());
    AppendWord(frame, Crc(frame));
    frame.insert(frame.begin(), Start);
    if (frame.size() <= PieceSize)
        return {frame};

    // Rounds up: a payload of 30 bytes makes a frame of 41, sent as pieces of 32 and 9 bytes, each
    // behind a 3-byte header.
    std::vector<Bytes> pieces((frame.size() + PieceSize - 1) / PieceSize);
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = {PieceStart, static_cast<uint8_t>(i), static_cast<uint8_t>(pieces.size())};
    for (size_t i = 0; i < frame.size(); ++i)
        pieces[i / PieceSize].push_back(frame[i]);
    return pieces;
}

} // namespace Sandbox::TrackBus
