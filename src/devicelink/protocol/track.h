#pragma once

#include "game.h"
#include "platform/encoding.h"

namespace Kolo::Qelvo {

/// One piece on the track bus.
struct Track {
    /// `Pulsebox` is the booster.
    NESTED_NAMED_ENUM(Type, Pulsebox, Track12Inch, FinishLine, Track6Inch, JumpLaunch, JumpLanding, BankedCurve, Loop,
                      Unknown);

    enum class CommandType : uint16_t {
        TableRequest = 5,
        TableResponse = 6,
        /// Answered by `TableResponse`.
        SetUpstreamBase = 0x10,
        RequestBoosterBirthCert = 0x20,
        ResponseBoosterBirthCert = 0x21,
        RequestTrackBirthCert = 0x22,
        ResponseTrackBirthCert = 0x23,
        TestLED = 0x30,
        FirmwareOtaStart = 0xAAAA,
        FirmwareOtaManifest = 0xAAAB,
        FirmwareOtaPackage = 0xAAAC,
        FirmwareOtaDone = 0xAAAD,
        Acknowledge = 0xACAC,
        FinishLineEvent = 0xBBBB,
        BoosterRpmEvent = 0xBBBC,
    };

    bool operator==(const Track&) const = default;

    Type type = Type::Unknown;
    /// Its lowest bit tells which way round the piece is plugged in.
    uint16_t address = 0;
    uint16_t connectedType = 0;
    int64_t apn = 0;
};

/// The pieces ahead of the portal and behind it, each list leading away from it.
struct TrackTable {
    struct Firmware {
        int track = 0;
        int booster = 0;
    };

    /// None when the payload is cut short or names an id entry that it lacks.
    static std::optional<TrackTable> Parse(const Bytes& payload);

    std::vector<Track> upstream;
    std::vector<Track> downstream;
    std::optional<Firmware> firmware;
};

/// Logs why input from the track bus is dropped.
std::nullopt_t ProtocolError(std::string_view reason);

} // namespace Kolo::Qelvo
