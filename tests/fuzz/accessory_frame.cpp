/*
 * Feeds raw bytes to the track table parser, the track bus decoder and the frame reader, and
 * checks that a request built around them decodes to the same payload.
 */
#include "devicelink/protocol/frame_codec.h"
#include "devicelink/sdk/sdk_log.h"
#include "sandbox/toys/track_bus.h"

using namespace Kolo::Qelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Kolo::Log::Enable(false);
    const Engine::Bytes input(data, data + size);
    // Few inputs get past a frame's CRC, so tables are also tried bare.
    TrackTable::Parse(input);
    Sandbox::TrackBus::Decode(input);

    FrameReader reader;
    // One reader takes all the pieces in turn, so a single input can hold a sequence of messages.
    for (const std::string& message : Engine::Split(Engine::ToText(input), "|"))
        reader.Read(Engine::ToBytes(message));

    if (size <= UINT16_MAX &&
        Sandbox::TrackBus::Decode(BuildRequestData(Track::CommandType::TestLED, input)).value().payload != input)
        std::abort();
    return 0;
}
