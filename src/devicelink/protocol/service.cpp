/*
 * Calls from the game become protobuf envelopes sent over `Ble`, and each notification that
 * `ParseData` receives is unpacked and raised as events. Messages of the track bus sit inside an
 * envelope as raw bytes and take a second step through the frame reader. One global `State`
 * carries what must last between notifications: half-joined frames, the latest table and a running
 * update. Updates begin with a download and then split: a portal image is verified and handed to
 * `Ble`, while the booster and the track pieces get a `TrackUpdater` that is fed by the
 * acknowledgements arriving here.
 */
#include "devicelink/protocol/service.h"

#include "devicelink/protocol/frame_codec.h"
#include "devicelink/protocol/track_updater.h"
#include "devicelink/release/firmware_download.h"
#include "devicelink/sdk/ble.h"
#include "devicelink/sdk/sdk_log.h"
#include "devicelink/sdk/utils.h"

#include <Qelvo.pb.h>

namespace Kolo::Qelvo::Service {
namespace {

using enum Track::CommandType;

// `updater` stays empty until the first accessory update and is kept afterwards until the next one
// replaces it.
struct State {
    FrameReader frames;
    TrackTable table;
    FirmwareDownload download;
    std::optional<TrackUpdater> updater;
};

// Commands and track bus frames alike leave through here, so each envelope carries the time at
// which it was sent.
void Send(AppToPortal& envelope) {
    // The portal has no time zone, so it is given the local time.
    const auto now = std::chrono::round<std::chrono::seconds>(Time::LocalNow().time_since_epoch());
    envelope.set_timestamp_sec(static_cast<uint32_t>(now.count()));
    Ble::SendData(ToBytes(envelope.SerializeAsString()));
}

void SendCommand(Command::CommandType type) {
    AppToPortal envelope;
    envelope.mutable_command()->set_type(type);
    Send(envelope);
}

// An event without car info reads as protobuf's empty default and so gives an empty text instead
// of a bare "0x".
std::string UidOf(const Event& event) {
    const std::string& uid = event.car_info().tag_uid();
    return uid.empty() ? "" : "0x" + Utils::ByteArrayToString(uid, true);
}

// None tells the handlers that a car is there but its record was not read. A record that is
// present but holds no URL makes the `TagInfo` constructor throw, which passes up through
// `ParseData`.
std::optional<TagInfo> TagOf(const CarInfo& car) {
    if (car.car_ndef_data().empty())
        return std::nullopt;
    return TagInfo(ToBytes(car.car_ndef_data()), ToBytes(car.signature()));
}

void HandleEvent(const Event& event, TimeStamp time) {
    const PortalEvents& events = Events();
    switch (event.type()) {
    case Event::LowBatteryEvent:
        return events.OnLowBatteryWarning(time);
    case Event::CarOnPortalEvent:
        // Arrivals without car info are dropped, whereas a departure below is reported even with
        // an empty UID.
        if (event.has_car_info())
            events.OnCarOnPortal(UidOf(event), TagOf(event.car_info()), time);
        return;
    case Event::CarOffPortalEvent:
        return events.OnCarOffPortal(UidOf(event), time);
    case Event::CarDriveByEvent:
        if (event.has_speed_measurement())
            events.OnCarDrivenByPortal(UidOf(event), event.speed_measurement(), time);
        return;
    case Event::CarHistory: {
        const auto& sessions = event.offline_race_sessions();
        return events.OnReceivedCarHistory(UidOf(event), {sessions.begin(), sessions.end()}, time);
    }
    case Event::AccessoryAttachedEvent:
        return events.OnBoosterAttached(time);
    case Event::AccessoryDetachedEvent:
        return events.OnBoosterDetached(time);
    case Event::AccessoryIdentifiedEvent:
        return events.OnAccessoryIdentified(event.accessory_id(), GetResistorId(event.accessory_id()));
    case Event::InfraredGateABlocked:
    case Event::InfraredGateBBlocked:
    case Event::InfraredGateAUnblocked:
    case Event::InfraredGateBUnblocked:
        return events.OnInfraredGateEvent(event.type());
    default:
        return;
    }
}

void ParseTableData(const Bytes& payload, TimeStamp time) {
    const std::optional<TrackTable> table = TrackTable::Parse(payload);
    if (!table)
        return;
    TrackTable& last = Global<State>().table;
    // Stored before the events are raised, so a handler that calls `LastAccessoryData` already
    // sees this table. A table without versions replaces the pieces but keeps the versions known
    // so far.
    last = {table->upstream, table->downstream, table->firmware ? table->firmware : last.firmware};
    if (table->firmware)
        Events().OnReceivedAccessoryFirmware(table->firmware->track, table->firmware->booster);
    Events().OnReceivedAccessoryData(table->upstream, table->downstream, time);
}

void ParseAccessoryData(const Bytes& message, TimeStamp time) {
    State& state = Global<State>();
    // Empty both for a malformed message and for a piece that still waits for the rest; neither
    // raises an event.
    const std::optional<AccessoryFrame> frame = state.frames.Read(message);
    if (!frame)
        return;
    const Bytes& payload = frame->payload;
    switch (frame->command) {
    case TableResponse:
        return ParseTableData(payload, time);
    case ResponseBoosterBirthCert:
        return Events().OnReceivedBoosterBirthCert(payload);
    case ResponseTrackBirthCert:
        return Events().OnReceivedTrackBirthCert(payload);
    case Acknowledge:
        // Acknowledgements drive the updater on; before any accessory update there is none, and
        // they are ignored.
        if (state.updater)
            state.updater->OnAcknowledge();
        return;
    case FinishLineEvent:
        return Events().OnFinishLineEvent(frame->sourceId, time);
    case BoosterRpmEvent:
        // The speed is big-endian: 0x0B 0xB8 gives 2816 + 184 = 3000. A payload too short to hold
        // it counts as 0.
        return Events().OnReceivedBoosterRPM(payload.size() < 2 ? 0 : payload[0] << 8 | payload[1], time);
    default:
        return;
    }
}

void StartPortalOTA(const Bytes& image, const ReleaseInfo& release) {
    // Checked here, after the download, because the connection may have ended while it ran.
    if (Ble::GetPeripheralState() != Ble::PeripheralState::Connected)
        return Ble::DidReceiveError(Error::FAILED_OTA);
    const Bytes publicKey = Utils::CreatePublicKey(release.SigningKey);
    const Bytes signature = Utils::CreateSignatureBytes(release.Signature);
    // The image is verified before the portal hears of the update, so a bad one leaves both the
    // portal and the stored table untouched.
    if (!Utils::VerifySignature(image, publicKey, signature))
        return Ble::DidReceiveError(Error::INVALID_SIGNATURE_RECEIVED);

    ClearAccesoryData();
    // The portal gets the signature and the key ahead of the image, so this must stay before the
    // transfer.
    SendStartOtaCommand(signature, publicKey);
    Ble::StartSecureOTA(image, release.SigningKey, release.Signature);
}

} // namespace

PortalEvents& Events() {
    return Global<PortalEvents>();
}

void SetFastMode() {
    SendCommand(Command::CommandTypeFastMode);
}

void SetNormalMode() {
    SendCommand(Command::CommandTypeNormalMode);
}

void RequestDeviceInfo() {
    SendCommand(Command::CommandTypeReqeustDeviceInfo);
}

void Reset() {
    SendCommand(Command::CommandTypeReset);
}

void ClearBondingData() {
    SendCommand(Command::CommandTypeClearBonding);
}

void SendStartOtaCommand(const Bytes& signature, const Bytes& publicKey) {
    AppToPortal envelope;
    Command& command = *envelope.mutable_command();
    command.set_type(Command::CommandTypeStartOTA);
    command.set_ota_signature(ToText(signature));
    command.set_ota_publickey(ToText(publicKey));
    Send(envelope);
}

void SendAccessoryData(const Bytes& frame) {
    AppToPortal envelope;
    envelope.set_accessory_message(ToText(frame));
    Send(envelope);
}

// The answer comes back later as a `TableResponse` through `ParseData` and ends in
// `OnReceivedAccessoryData`.
void RequestTrackData() {
    SendAccessoryData(BuildRequestData(SetUpstreamBase));
}

void TestLED() {
    // The full name is needed because the bare one would be ambiguous between the enumerator and
    // this function.
    SendAccessoryData(BuildRequestData(Track::CommandType::TestLED));
}

void RequestBoosterBirthCert() {
    SendAccessoryData(BuildRequestData(Track::CommandType::RequestBoosterBirthCert));
}

void RequestTrackBirthCert() {
    SendAccessoryData(BuildRequestData(Track::CommandType::RequestTrackBirthCert));
}

void SendTrackFirmwareOtaDone() {
    SendAccessoryData(BuildRequestData(FirmwareOtaDone));
}

void ParseData(const Bytes& notification) {
    PortalToApp envelope;
    if (!envelope.ParseFromString(ToText(notification)))
        return Log::Print("Kolo.Qelvo.Service: a notification is no PortalToApp message");
    // The three parts are tested independently, since one envelope may carry several of them; they
    // are handled in this order.
    if (envelope.has_info())
        Events().OnReceivedDeviceInfo(envelope.info());
    if (envelope.has_event())
        HandleEvent(envelope.event(), envelope.timestamp_ms());
    if (!envelope.accessory_message().empty())
        ParseAccessoryData(ToBytes(envelope.accessory_message()), envelope.timestamp_ms());
}

int GetResistorId(uint32_t millivolts) {
    // The position of a range is the accessory's id, so the order matters. Both ends are included:
    // 60 falls in the second range and gives 1, while 156 lies in a gap and gives -1.
    static constexpr std::pair<uint32_t, uint32_t> ranges[] = {
        {12, 54},     {55, 102},    {103, 155},   {158, 216},   {217, 281},   {283, 353},  {357, 435},
        {441, 529},   {530, 627},   {630, 737},   {738, 857},   {860, 992},   {993, 1138}, {1164, 1328},
        {1330, 1511}, {1548, 1752}, {1763, 1990}, {1996, 2247}, {2254, 2532}, {2534, 2842}};
    const auto found = std::ranges::find_if(
        ranges, [&](auto range) { return millivolts >= range.first && millivolts <= range.second; });
    return found == std::end(ranges) ? -1 : static_cast<int>(found - ranges);
}

const TrackTable& LastAccessoryData() {
    return Global<State>().table;
}

void ClearAccesoryData() {
    Global<State>().table = {};
}

void StartOTA(Device device, const ReleaseInfo& release) {
    // The capture copies `release` and `device`, so the callback does not depend on the caller's
    // objects when the download ends.
    Global<State>().download.Start(release, [=](const Bytes& image) {
        if (device == Device::Portal)
            StartPortalOTA(image, release);
        else
            StartAccessoryOTA(device, image, release.Version);
    });
}

void StartAccessoryOTA(Device device, const Bytes& image, std::string_view version) {
    if (device == Device::Portal)
        return Ble::DidReceiveError(Error::FAILED_OTA);
    std::optional<TrackUpdater>& updater = Global<State>().updater;
    // Dropped before the version is checked, so after a failure below no old updater is left to
    // take acknowledgements.
    updater.reset();
    ClearAccesoryData();

    const auto number = ParseNumber<uint16_t>(Trim(version));
    if (!number)
        return Ble::DidReceiveError(Error::FAILED_OTA);
    updater.emplace(device == Device::Booster ? TrackUpdater::Type::Booster : TrackUpdater::Type::Track, image,
                    *number);
    // The updater already sits in the shared state when it starts, which is where
    // `ParseAccessoryData` looks for it.
    updater->StartUpdate();
}

void CancelOTA() {
    Ble::CancelPeripheralOTA();
}

} // namespace Kolo::Qelvo::Service
