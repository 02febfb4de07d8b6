/*
 * Plays the portal on the toy clock: it turns what is done to the portal into protobuf envelopes
 * and answers those of the app. Outgoing envelopes pass through `Send`, which stamps them, and
 * `SendRaw`, which drops them while no session is open. Incoming ones go from `Receive` to `Obey`,
 * to the track set, or to both. Since nothing is queued for a later session, `OpenSession` sends
 * the device info and the car anew. A lost link is announced through `OnLinkLost`, and the radio
 * then closes the session.
 */
#include "sandbox/toys/portal.h"

#include "devicelink/sdk/utils.h"

#include <Qelvo.pb.h>

namespace Sandbox {
using namespace std::chrono_literals;
using Engine::ToBytes;
using Engine::ToText;
using Kolo::Qelvo::Command;
using Kolo::Qelvo::DeviceInfo;
using Kolo::Qelvo::Event;
using Kolo::Qelvo::PortalToApp;

namespace {

constexpr std::string_view FirmwareMagic = "QELVO-FIRMWARE ";
constexpr auto DeviceInfoInterval = 5s;
constexpr auto RestartTime = 600ms;
constexpr float LowBattery = 0.15f;
constexpr uint32_t BoosterMillivolts = 580;

PortalToApp EventOf(Event::EventType type, const CarTag* car = nullptr) {
    PortalToApp envelope;
    envelope.mutable_event()->set_type(type);
    if (car)
        envelope.mutable_event()->mutable_car_info()->set_tag_uid(ToText(car->uid));
    return envelope;
}

// The signature covers 1 + 24 + 1 + 32 + 5 + 2 + 3 = 68 bytes; its own 64 bytes and the salt
// follow outside of it. The manufacturer's key has to be an ECDSA one, since `SignatureToRaw`
// gives no bytes for another kind of signature.
Bytes MakeFactoryToken(const SigningKey& manufacturer) {
    Bytes token = ToBytes(std::string("\1") + Portal::SerialNumber);
    const Bytes point = SigningKey::Generate().PublicPoint();
    // The compressed form of the point: the prefix is 2 for an even Y and 3 for an odd one, judged
    // by the last byte, and X alone follows.
    token.push_back(2 + point.back() % 2);
    token.insert(token.end(), point.begin(), point.begin() + 32);
    Kolo::Utils::AppendBigEndian(token, /*birth time*/ 1'767'225'600, 5);
    Kolo::Utils::AppendBigEndian(token, /*machine number*/ 7, 2);
    Kolo::Utils::AppendBigEndian(token, /*key id*/ 2, 3);
    const Bytes signature = SignatureToRaw(manufacturer.Sign(token));
    token.insert(token.end(), signature.begin(), signature.end());
    Kolo::Utils::AppendBigEndian(token, /*salt*/ 0x5A17, 4);
    return token;
}

} // namespace

std::string FirmwareHeader(std::string_view version) {
    return fmt::format("{}{}\n", FirmwareMagic, version);
}

Portal::Portal(ToyClock& clock, TrackSet& trackSet, const SigningKey& manufacturer)
    : factoryToken(MakeFactoryToken(manufacturer)), _clock(clock), _trackSet(trackSet), _clockZero(clock.Now()) {
    trackSet.OnBoosterPlugged.Add(this, &Portal::OnBoosterPlugged);
    trackSet.OnFrame.Add(this, [this](const Bytes& frame) {
        PortalToApp envelope;
        envelope.set_accessory_message(ToText(frame));
        Send(std::move(envelope));
    });
}

// Both directions go through `Restart`: switching off cuts the link, and after switching on the
// portal stays out of reach for another 600 ms.
void Portal::SetPowered(bool powered) {
    if (std::exchange(_powered, powered) != powered)
        Restart();
}

void Portal::SetBattery(float level, bool charging) {
    const bool wasLow = _batteryLevel < LowBattery;
    _batteryLevel = std::clamp(level, 0.0f, 1.0f);
    _charging = charging;
    SendDeviceInfo();
    // Sent on the way down only: a change from 0.16 to 0.14 sends it, one from 0.14 to 0.10 does
    // not.
    if (_batteryLevel < LowBattery && !wasLow)
        Send(EventOf(Event::LowBatteryEvent));
}

void Portal::PutCarOn(CarTag car) {
    TakeCarOff();
    _car = std::move(car);
    // Without a session this sends nothing, and `OpenSession` reports the car later.
    SendCar();
}

void Portal::TakeCarOff() {
    if (const std::optional<CarTag> car = std::exchange(_car, {}))
        Send(EventOf(Event::CarOffPortalEvent, &*car));
}

void Portal::SendCar() {
    if (!_car || !HasSession())
        return;
    PortalToApp carOn = EventOf(Event::CarOnPortalEvent, &*_car);
    Kolo::Qelvo::CarInfo& info = *carOn.mutable_event()->mutable_car_info();
    info.set_car_ndef_data(ToText(_car->uriRecord));
    info.set_signature(ToText(_car->signature));
    info.set_signature_status(CarTag::IsGenuine(_car->uriRecord, _car->signature));
    Send(std::move(carOn));

    // Taken out of the map, so that the same runs are not reported again.
    if (const auto entry = _offlineRuns.extract(_car->uid)) {
        const OfflineRuns& runs = entry.mapped();
        PortalToApp history = EventOf(Event::CarHistory, &*_car);
        Kolo::Qelvo::OfflineRaceSession& session = *history.mutable_event()->add_offline_race_sessions();
        // Whole seconds plus one: a single run gives 1, and two runs 2.5 s apart give 2 + 1 = 3.
        session.set_time_played(static_cast<uint32_t>((runs.last - runs.first) / 1s + 1));
        session.set_top_speed(runs.topSpeed);
        session.set_scan_count(runs.count);
        Send(std::move(history));
    }
}

void Portal::DriveThrough(const CarTag& car, float metresPerSecond) {
    TakeCarOff();
    if (_powered && !HasSession()) {
        // Without a session the events below are dropped, so the run is noted here. A car's first
        // run makes an entry with `first` set to now; later ones keep that time and update the
        // rest.
        OfflineRuns& runs = _offlineRuns.try_emplace(car.uid, _clock.Now()).first->second;
        runs = {runs.first, _clock.Now(), std::max(runs.topSpeed, metresPerSecond), runs.count + 1};
    }
    // The car breaks each beam and clears it again, but a beam that a hand holds stays broken.
    for (const auto& [gate, held] :
         {std::pair(Event::InfraredGateABlocked, _gateABlocked), std::pair(Event::InfraredGateBBlocked, _gateBBlocked),
          std::pair(Event::InfraredGateAUnblocked, _gateABlocked),
          std::pair(Event::InfraredGateBUnblocked, _gateBBlocked)}) {
        // A held gate sends neither its break nor its clearing: with a hand in A, only the two
        // events of B go out.
        if (!held)
            Send(EventOf(gate));
    }

    PortalToApp driveBy = EventOf(Event::CarDriveByEvent, &car);
    Kolo::Qelvo::SpeedMeasurement& measurement = *driveBy.mutable_event()->mutable_speed_measurement();
    measurement.set_timestamp_ms(Milliseconds());
    measurement.set_speed(metresPerSecond);
    measurement.set_estimated_car_count(1);
    Send(std::move(driveBy));
}

void Portal::SetGateBlocked(bool gateA, bool blocked) {
    bool& state = gateA ? _gateABlocked : _gateBBlocked;
    if (state == blocked)
        return;
    state = blocked;
    Send(EventOf(gateA ? (blocked ? Event::InfraredGateABlocked : Event::InfraredGateAUnblocked)
                       : (blocked ? Event::InfraredGateBBlocked : Event::InfraredGateBUnblocked)));
}

void Portal::InstallOlderFirmware(std::string version) {
    firmwareVersion = std::move(version);
    Restart();
}

void Portal::DropLink(Engine::TimeSpan outOfReach) {
    // Set before the event, so that a handler that asks `IsInReach` gets the new answer. With the
    // default of zero, a powered portal is back in reach at once.
    _backInReach = _clock.Now() + outOfReach;
    OnLinkLost();
}

// The car, the gates and the battery keep their state; fast mode and an announced key go with the
// session that the lost link ends.
void Portal::Restart() {
    SetClock(0);
    DropLink(RestartTime);
}

void Portal::SetClock(uint32_t milliseconds) {
    // At clock time 10 000 a reading of 4 000 puts the zero at 6 000, so 1 000 ms later the portal
    // reads 5 000.
    _clockZero = _clock.Now() - Engine::TimeSpan(milliseconds);
}

uint32_t Portal::Milliseconds() const {
    // The cast keeps the low 32 bits, so the reading after 4 294 967 295 is 0.
    return static_cast<uint32_t>((_clock.Now() - _clockZero).count());
}

void Portal::OpenSession() {
    // `HasSession` is true from here on, but the first reports wait. The radio posts
    // `DidSetVPIDSessionCallback` right after this call, and so ahead of them.
    _clock.After(100ms, _session.emplace(), [this] {
        RepeatDeviceInfo();
        SendCar();
    });
}

void Portal::CloseSession() {
    _session.reset();
    _fastMode = false;
    // A key announced in one session must not decide about an image sent in the next.
    _announcedKeyAndSignature.reset();
}

void Portal::Receive(const Bytes& bytes) {
    Kolo::Qelvo::AppToPortal envelope;
    if (!envelope.ParseFromString(ToText(bytes)))
        return;
    if (envelope.has_command())
        Obey(envelope.command());
    if (!envelope.accessory_message().empty())
        _trackSet.Receive(ToBytes(envelope.accessory_message()));
}

void Portal::Obey(const Command& command) {
    // Unknown commands get this empty response too. It goes out before the command is carried out,
    // because a reset ends the session through which it has to travel.
    PortalToApp response;
    response.mutable_cmdrsp();
    Send(std::move(response));

    switch (command.type()) {
    case Command::CommandTypeFastMode:
    case Command::CommandTypeNormalMode:
        _fastMode = command.type() == Command::CommandTypeFastMode;
        return;
    case Command::CommandTypeReqeustDeviceInfo:
        return SendDeviceInfo();
    case Command::CommandTypeReset:
        return Restart();
    case Command::CommandTypeStartOTA:
        _announcedKeyAndSignature = {ToBytes(command.ota_publickey()), ToBytes(command.ota_signature())};
        return;
    default:
        return;
    }
}

bool Portal::InstallFirmware(const Bytes& image, const Bytes& publicKey, const Bytes& signature) {
    // The announced pair wins over the arguments and is used up even when the image is refused, so
    // a second try without a new announcement is checked against the arguments.
    const auto [point, raw] = std::exchange(_announcedKeyAndSignature, {}).value_or(std::pair(publicKey, signature));
    const std::optional<SigningKey> key = SigningKey::FromPoint(point);
    // The header ends before the first line break, or with the image if there is none. An image
    // that begins with "QELVO-FIRMWARE 1.5.0" and a line break gives version 1.5.0.
    const std::string header = ToText({image.begin(), std::ranges::find(image, '\n')});
    if (!key || !key->Verify(image, SignatureToDer(raw)) || !header.starts_with(FirmwareMagic))
        return false;
    firmwareVersion = header.substr(FirmwareMagic.size());
    return true;
}

void Portal::Send(PortalToApp envelope) {
    envelope.set_timestamp_ms(Milliseconds());
    SendRaw(ToBytes(envelope.SerializeAsString()));
}

void Portal::SendRaw(const Bytes& notification) {
    if (HasSession())
        OnNotification(notification);
}

void Portal::SendDeviceInfo() {
    PortalToApp envelope;
    DeviceInfo& info = *envelope.mutable_info();
    info.set_hardware_version(hardwareVersion);
    info.set_semantic_firmware_version(firmwareVersion);
    info.set_serial_number(SerialNumber);
    info.set_mode(_fastMode ? DeviceInfo::FastMode : DeviceInfo::NormalMode);
    info.set_battery_level(_batteryLevel);
    // Full needs the charger: at level 1 without it, the status is NotCharging.
    info.set_battery_status(!_charging          ? DeviceInfo::NotCharging
                            : _batteryLevel < 1 ? DeviceInfo::Charging
                                                : DeviceInfo::Full);
    info.set_accessory_attached(_trackSet.BoosterAttached());
    Send(std::move(envelope));
}

void Portal::RepeatDeviceInfo() {
    SendDeviceInfo();
    // Tied to `_session`, so the chain ends when the session does; for the same reason a session
    // has to exist whenever this runs.
    _clock.After(DeviceInfoInterval, *_session, [this] { RepeatDeviceInfo(); });
}

// Plugging in sends two events, attached and then identified; unplugging sends one.
void Portal::OnBoosterPlugged(bool attached) {
    Send(EventOf(attached ? Event::AccessoryAttachedEvent : Event::AccessoryDetachedEvent));
    if (attached) {
        PortalToApp identified = EventOf(Event::AccessoryIdentifiedEvent);
        identified.mutable_event()->set_accessory_id(BoosterMillivolts);
        Send(std::move(identified));
    }
}

} // namespace Sandbox
