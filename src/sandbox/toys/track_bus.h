#pragma once

#include "engine/core/strings.h"

/// The accessories' end of the frame protocol. It shares no code with the game's end, so that each checks the other.
namespace Sandbox::TrackBus {

using Engine::Bytes;

struct Request {
    uint16_t command = 0;
    Bytes payload;
};

uint16_t Crc(const Bytes& bytes);
/// None for anything but one whole, stuffed frame.
std::optional<Request> Decode(const Bytes& frame);
/// The frame itself if it fits one notification, and otherwise its numbered pieces.
std::vector<Bytes> Encode(uint16_t source, uint16_t command, const Bytes& payload);

} // namespace Sandbox::TrackBus
