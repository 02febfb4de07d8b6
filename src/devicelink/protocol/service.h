#pragma once

#include "devicelink/protocol/device.h"
#include "devicelink/protocol/tag_info.h"
#include "devicelink/protocol/track.h"
#include "devicelink/release/release_info.h"

// Whoever reads these messages includes <Qelvo.pb.h>.
namespace Kolo::Qelvo {
class DeviceInfo;
class OfflineRaceSession;
class SpeedMeasurement;
enum Event_EventType : int;
} // namespace Kolo::Qelvo

/// The protocol between the game and the portal: commands go out as envelopes, and envelopes come in as events. Main
/// loop only. What is sent without a session is dropped.
namespace Kolo::Qelvo::Service {

/// The portal's own millisecond clock.
using TimeStamp = uint32_t;
/// "0x" and upper-case hexadecimal; empty when the portal read none.
using TagUid = const std::string&;

struct PortalEvents {
    Engine::Event<const DeviceInfo&> OnReceivedDeviceInfo;
    Engine::Event<TimeStamp> OnLowBatteryWarning;
    Engine::Event<TagUid, const std::optional<TagInfo>&, TimeStamp> OnCarOnPortal;
    Engine::Event<TagUid, TimeStamp> OnCarOffPortal;
    Engine::Event<TagUid, const SpeedMeasurement&, TimeStamp> OnCarDrivenByPortal;
    Engine::Event<const std::vector<Track>& /*upstream*/, const std::vector<Track>& /*downstream*/, TimeStamp>
        OnReceivedAccessoryData;
    Engine::Event<int /*sourceId*/, TimeStamp> OnFinishLineEvent;
    Engine::Event<int, TimeStamp> OnReceivedBoosterRPM;
    Engine::Event<int /*trackVersion*/, int /*boosterVersion*/> OnReceivedAccessoryFirmware;
    Engine::Event<const Bytes&> OnReceivedBoosterBirthCert;
    Engine::Event<const Bytes&> OnReceivedTrackBirthCert;
    Engine::Event<TagUid, const std::vector<OfflineRaceSession>&, TimeStamp> OnReceivedCarHistory;
    Engine::Event<TimeStamp> OnBoosterAttached;
    Engine::Event<TimeStamp> OnBoosterDetached;
    Engine::Event<uint32_t /*millivolts*/, int /*accessoryId*/> OnAccessoryIdentified;
    Engine::Event<Event_EventType> OnInfraredGateEvent;
};

PortalEvents& Events();

void SetFastMode();
void SetNormalMode();
void RequestDeviceInfo();
void Reset();
void ClearBondingData();
void SendStartOtaCommand(const Bytes& signature, const Bytes& publicKey);

void SendAccessoryData(const Bytes& frame);
void RequestTrackData();
void TestLED();
void RequestBoosterBirthCert();
void RequestTrackBirthCert();
void SendTrackFirmwareOtaDone();

/// Handles one notification. Throws, and handles no more of it, when it carries a car's record that is not one.
void ParseData(const Bytes& notification);
/// -1 for a voltage that no accessory has.
int GetResistorId(uint32_t millivolts);

/// The latest table, with the latest firmware versions that any table carried.
const TrackTable& LastAccessoryData();
void ClearAccesoryData();

/// Progress and the outcome arrive through the events of `Ble`.
void StartOTA(Device device, const ReleaseInfo& release);
void StartAccessoryOTA(Device device, const Bytes& image, std::string_view version);
/// Only a transfer to the portal can be cancelled.
void CancelOTA();

} // namespace Kolo::Qelvo::Service
