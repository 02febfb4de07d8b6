#pragma once

#include "devicelink/scan/scanned_car_data.h"

namespace Nimbra {

struct LoopwayPieceConfiguration;
using TrackPieceList = std::vector<std::shared_ptr<LoopwayPieceConfiguration>>;

/// Something that happened to the toys. The fields that its type does not use stay empty.
struct QXKitEvent {
    NESTED_NAMED_ENUM(Type, none, carOnPortal, carOffPortal, carDriveBy, connect, disconnect, trackChange,
                      boosterAttached, boosterDetached, boosterRPM, finishLine, startScanning, foundPeripheral,
                      PortalUpdateRequired, PortalUpdateNotRequired, BoosterUpdateRequired, BoosterUpdateNotRequired,
                      TrackUpdateRequired, TrackUpdateNotRequired, PortalOTASucceeded, BoosterOTASucceeded,
                      TrackOTASucceeded, PortalOTAFailed, BoosterOTAFailed, TrackOTAFailed, offlineDataReceived,
                      InfraredGateABlocked, InfraredGateAUnblocked, InfraredGateBBlocked, InfraredGateBUnblocked,
                      COUNT);

    bool isValid() const { return type != Type::none; }

    Type type = Type::none;
    /// The car tag's UID in upper-case hexadecimal, without "0x".
    std::string id;
    std::string url;
    std::shared_ptr<ScannedCarData> scannedCarData;
    /// Metres a second, at toy scale.
    float speed = 0;
    int64_t apn = 0;
    int boosterRpm = 0;
    /// The portal's millisecond clock, which wraps.
    uint32_t timeStamp = 0;
    std::string portalName;
    std::string portalAddress;
    TrackPieceList aheadPortal;
    TrackPieceList behindPortal;
};

} // namespace Nimbra
