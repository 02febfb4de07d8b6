/*
 * Runs a small state machine for each device, from a reported firmware version through a channel
 * query to a transfer. Reports from the device mark a check as due, OnTick sends it, and the
 * client's answer either settles the check or marks an update as required; ProceedWithOTA then
 * starts the transfer. One flag, requestedFirmware, allows a single query at a time, so an answer
 * belongs to the device whose check is in progress. Results go out as queued hub events.
 * CleanUpOTA takes back what the constructor registered and empties the records.
 */
#include "devicelink/firmware/ota_update_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "devicelink/hub/loopway_sdk_callbacks.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/protocol/service.h"
#include "devicelink/release/ota.h"
#include "devicelink/sdk/ble.h"
#include "gamedata/inventory/player_inventory.h"

#include <Qelvo.pb.h>

namespace Nimbra {
namespace Protocol = Kolo::Qelvo::Service;
using Type = QXKitEvent::Type;
using Kolo::Error;
using Kolo::StatusCode;

namespace {

// The comparison is strict: a portal with hardware version 5 gets no check, one with version 6
// can.
constexpr uint32_t LastHardwareWithoutUpdates = 5;

// Accessory versions are compared as whole numbers, so a release whose trimmed text does not parse
// as one yields none.
std::optional<int> VersionNumber(const Kolo::ReleaseInfo& release) {
    return ParseNumber<int>(Trim(release.Version));
}

} // namespace

OTAUpdateManager::OTAUpdateManager(QXKitBehaviour& hub) : _hub(hub) {
    // An existing shared client is kept, since other code may already be using it.
    if (!Kolo::Ota::Shared())
        Kolo::Ota::Create(false);
    using enum QXKitEvent::Type;
    // The four events must stand in the order required, not required, succeeded, failed, because
    // NewRecord assigns them by position.
    _deviceOTAInfo[Device::Portal] = NewRecord(
        "qelvo-portal-release", {PortalUpdateRequired, PortalUpdateNotRequired, PortalOTASucceeded, PortalOTAFailed});
    _deviceOTAInfo[Device::Booster] =
        NewRecord("qelvo-pulsebox-release",
                  {BoosterUpdateRequired, BoosterUpdateNotRequired, BoosterOTASucceeded, BoosterOTAFailed});
    _deviceOTAInfo[Device::Track] = NewRecord(
        "qelvo-loopway-release", {TrackUpdateRequired, TrackUpdateNotRequired, TrackOTASucceeded, TrackOTAFailed});

    if (const auto app = ApplicationBehaviour::Instance())
        app->OnApplicationInitialised.Add(this, &OTAUpdateManager::OnAppInitialised);
    QXKitBehaviour::Register(Type::connect, this, &OTAUpdateManager::OnPortalConnected);
    LoopwaySDKCallbacks::Forwarded& events = LoopwaySDKCallbacks::Events();
    events.OnSDKError.Add(this, &OTAUpdateManager::OnReceiveError);
    events.OnReceiveReleaseInfo.Add(this, &OTAUpdateManager::OnReceiveReleaseInfo);
    events.OnOTAUpdateDidSucceed.Add(this, &OTAUpdateManager::OnOTAUpdateDidSucceed);
    events.OnReceivedAccessoryFirmware.Add(this, &OTAUpdateManager::OnReceivedAccessoryFirmware);
    events.OnSDKReceivedDeviceInfo.Add(this, &OTAUpdateManager::OnReceivedDeviceInfo);
}

OTAUpdateManager::~OTAUpdateManager() = default;

OTAInfo OTAUpdateManager::NewRecord(std::string channel, std::array<QXKitEvent::Type, 4> events) {
    OTAInfo info;
    info.Channel = std::move(channel);
    std::tie(info.FWUpdateRequiredEvent, info.FWUpdateNotRequiredEvent, info.SuccessEvent, info.FailedEvent) =
        std::tuple(events[0], events[1], events[2], events[3]);
    return info;
}

bool OTAUpdateManager::IsOTAEnabled() {
    return PlayerInventory::GetSettingBool(Settings::FirmwareUpdatesEnabled);
}

// A device without a record reads as PotentialUpdateRequired, so this can still be called after
// CleanUpOTA, whereas Info throws then.
OTAUpdateManager::OTAState OTAUpdateManager::State(Device device) const {
    const auto found = _deviceOTAInfo.find(device);
    return found == _deviceOTAInfo.end() ? OTAState::PotentialUpdateRequired : found->second.oTAState;
}

void OTAUpdateManager::SetPercentageUpdated(Device device, float percent) {
    if (_deviceOTAInfo.contains(device))
        _deviceOTAInfo.at(device).percentageUpdated = percent;
}

void OTAUpdateManager::SetRequired(Device device) {
    if (_deviceOTAInfo.contains(device))
        _deviceOTAInfo.at(device).oTAState = OTAState::OTARequired;
}

// A required, running or failed update counts as busy, which keeps the periodic reset in OnTick
// from wiping it.
bool OTAUpdateManager::OTAStatesAreIdle() const {
    return std::ranges::all_of(_deviceOTAInfo, [](const auto& entry) {
        const OTAState state = entry.second.oTAState;
        return state == OTAState::PotentialUpdateRequired || state == OTAState::NoActionRequired;
    });
}

bool OTAUpdateManager::PerformingOTA() const {
    return FirstIn(OTAState::OTAInProgress).has_value();
}

// Searches in the order portal, booster, track, so the portal wins when several devices are in the
// same state. The test for a record is needed because State also gives an answer for a device that
// has none.
std::optional<OTAUpdateManager::Device> OTAUpdateManager::FirstIn(OTAState state) const {
    for (const Device device : Devices) {
        if (_deviceOTAInfo.contains(device) && State(device) == state)
            return device;
    }
    return std::nullopt;
}

void OTAUpdateManager::Raise(QXKitEvent::Type type) const {
    QXKitBehaviour::Queue({.type = type});
}

void OTAUpdateManager::PostUpdateEvent(Device device, const std::string& error) const {
    if (auto* analytics = Analytics())
        analytics->PostOTAUpdateEvent(device, Info(device), error);
}

// Starts at most one due check per call, and none while the update screens are open, since they
// send their own queries.
void OTAUpdateManager::OnTick() {
    if (!OTAFlowInProgress && !requestedFirmware) {
        if (const std::optional<Device> due = FirstIn(OTAState::FWCheckRequired))
            RequestDeviceReleaseInfo(*due);
    }
    // The time of the last check starts at the largest float, so the difference stays negative
    // until a first query has been sent. After a query at 100 seconds, the records may be reset
    // once the clock passes 1900.
    if (Time::Unscaled() - TimeOfLastFWCheck > FW_REFRESH_TIME_IN_SECONDS && OTAStatesAreIdle()) {
        for (const Device device : Devices)
            ResetStatus(device);
    }
}

void OTAUpdateManager::OnAppInitialised() {
    if (Kolo::Ble::GetPeripheralState() == Kolo::Ble::PeripheralState::Connected)
        _hub.RequestTrackDataWaitingCall(SECONDS_TO_WAIT_BEFORE_REQUESTING_TRACK_DATA_INITIALISED);
}

void OTAUpdateManager::OnPortalConnected(const QXKitEvent& /*event*/) {
    const OTAState portal = State(Device::Portal);
    // A reconnection in the middle of a check or transfer must not reset the record, because that
    // would drop the release and the state by which later answers find the device.
    if (portal == OTAState::NoActionRequired || portal == OTAState::PotentialUpdateRequired)
        ResetStatus(Device::Portal);
    _hub.RequestTrackDataWaitingCall(SECONDS_TO_WAIT_BEFORE_REQUESTING_TRACK_DATA_CONNECT);
}

// The info is stored even while updates are switched off, but it starts a check only from
// PotentialUpdateRequired. Hardware 6 without a known release becomes FWCheckRequired; hardware 5,
// or a portal whose release is already known, becomes NoActionRequired.
void OTAUpdateManager::OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info) {
    if (!_deviceOTAInfo.contains(Device::Portal))
        return;
    OTAInfo& portal = _deviceOTAInfo.at(Device::Portal);
    portal.currentPortalDeviceInfo = std::make_shared<const Kolo::Qelvo::DeviceInfo>(info);
    if (!IsOTAEnabled() || portal.oTAState != OTAState::PotentialUpdateRequired)
        return;
    const bool eligible = info.hardware_version() > LastHardwareWithoutUpdates && !portal.ReleaseInfo;
    portal.oTAState = eligible ? OTAState::FWCheckRequired : OTAState::NoActionRequired;
}

void OTAUpdateManager::OnReceivedAccessoryFirmware(int trackVersion, int boosterVersion) {
    if (!IsOTAEnabled())
        return;
    CheckAccessory(Device::Track, trackVersion);
    CheckAccessory(Device::Booster, boosterVersion);
}

// Decides what one report means for the booster or the track pieces, and leaves a device alone
// once it has moved on from PotentialUpdateRequired. With no highest version known, the first real
// version makes a check due; afterwards the lowest is compared with the highest without a new
// query.
void OTAUpdateManager::CheckAccessory(Device device, int version) {
    if (!_deviceOTAInfo.contains(device))
        return;
    OTAInfo& info = _deviceOTAInfo.at(device);
    if (info.oTAState != OTAState::PotentialUpdateRequired)
        return;
    // Keeps the lowest version reported, and 0 is no version. Reports of 14, 12 and 13 leave 12,
    // so a single outdated piece is enough to require an update.
    if (version != 0 && (info.currentLowestFWOnDevice <= 0 || info.currentLowestFWOnDevice > version))
        info.currentLowestFWOnDevice = version;
    if (info.currentHighestKnownFW == 0 && info.currentLowestFWOnDevice > 0) {
        info.oTAState = OTAState::FWCheckRequired;
        return;
    }
    // No release needs to be held at this point: the progress screen queries the channel again
    // before it proceeds.
    if (info.currentLowestFWOnDevice > 0 && info.currentLowestFWOnDevice < info.currentHighestKnownFW)
        HandleOTARequired(device);
    else
        Raise(info.FWUpdateNotRequiredEvent);
}

void OTAUpdateManager::RequestDeviceReleaseInfo(Device device) {
    if (requestedFirmware || !_deviceOTAInfo.contains(device))
        return;
    // The flag and the state are set before the client is called, so that its answer finds this
    // device in FWCheckInProgress.
    requestedFirmware = true;
    TimeOfLastFWCheck = Time::Unscaled();
    OTAInfo& info = _deviceOTAInfo.at(device);
    info.oTAState = OTAState::FWCheckInProgress;

    const auto client = Kolo::Ota::Shared();
    // Accessories ask by their lowest version, so 12 is sent as the text "12"; the portal asks by
    // its semantic version.
    if (client && device != Device::Portal && info.currentLowestFWOnDevice > 0)
        return client->GetNextReleaseInfo(info.Channel, std::to_string(info.currentLowestFWOnDevice));
    if (client && device == Device::Portal && info.currentPortalDeviceInfo)
        return client->GetNextReleaseInfo(info.Channel, info.currentPortalDeviceInfo->semantic_firmware_version());
    // Nothing to ask by: the check ends at once, and the next one may start.
    SettleCheck(device);
}

// Closes a check that found nothing to install. The portal rests in NoActionRequired, while an
// accessory returns to PotentialUpdateRequired so that further reports are still compared. Its
// highest version becomes its lowest: after settling at 12, another report of 12 needs nothing,
// but a piece reporting 11 requires an update.
void OTAUpdateManager::SettleCheck(Device device) {
    requestedFirmware = false;
    OTAInfo& info = _deviceOTAInfo.at(device);
    Raise(info.FWUpdateNotRequiredEvent);
    if (device == Device::Portal) {
        info.oTAState = OTAState::NoActionRequired;
        if (info.currentPortalDeviceInfo)
            info.currentHighhestKnownPortalFW = info.currentPortalDeviceInfo->semantic_firmware_version();
    } else {
        info.oTAState = OTAState::PotentialUpdateRequired;
        info.currentHighestKnownFW = info.currentLowestFWOnDevice;
    }
}

void OTAUpdateManager::OnReceiveReleaseInfo(const std::optional<Kolo::ReleaseInfo>& release,
                                            const std::string& channel) {
    const std::optional<Device> device = FirstIn(OTAState::FWCheckInProgress);
    // Other channels' answers, such as those of the content, are for someone else.
    if (!device || Info(*device).Channel != channel)
        return;
    // No release means that the channel has nothing to offer beyond the version asked by.
    if (!release)
        return SettleCheck(*device);

    OTAInfo& info = _deviceOTAInfo.at(*device);
    // An accessory release without a number could not be compared with later reports, so it is
    // treated like no release at all.
    if (*device != Device::Portal && !VersionNumber(*release)) {
        Log::Error("The release {} of {} has no version number", release->Version, channel);
        return SettleCheck(*device);
    }
    requestedFirmware = false;
    info.ReleaseInfo = release;
    if (*device == Device::Portal)
        info.currentHighhestKnownPortalFW = release->Version;
    else
        info.currentHighestKnownFW = *VersionNumber(*release);
    HandleOTARequired(*device);
}

void OTAUpdateManager::HandleOTARequired(Device device) {
    OTAInfo& info = _deviceOTAInfo.at(device);
    info.oTAState = OTAState::OTARequired;
    Raise(info.FWUpdateRequiredEvent);
}

void OTAUpdateManager::OnReceiveError(Error error, const std::optional<Kolo::RpcException>& exception,
                                      const std::string& channel) {
    // These two errors concern the transfer or its payload, and name no device here; Fail finds
    // the one that is busy.
    if (error == Error::FAILED_OTA || error == Error::INVALID_SIGNATURE_RECEIVED)
        return Fail(std::nullopt, false, false, error);
    if (error != Error::INVALID_SERVER_RESPONSE || !requestedFirmware)
        return;
    const std::optional<Device> device = FirstIn(OTAState::FWCheckInProgress);
    if (!device || Info(*device).Channel != channel)
        return;

    const StatusCode status = exception ? exception->status : StatusCode::Unknown;
    // A cancelled or timed-out call puts the check back to FWCheckRequired, from where OnTick can
    // send it again. Any other status ends it in NoActionRequired.
    const bool askAgain = status == StatusCode::Cancelled || status == StatusCode::DeadlineExceeded;
    _deviceOTAInfo.at(*device).oTAState = askAgain ? OTAState::FWCheckRequired : OTAState::NoActionRequired;
    requestedFirmware = false;
}

// Needs a release from an earlier answer, and its label must equal the device's own channel, so
// that firmware of another channel is not sent to this device. Otherwise the attempt fails at once
// with the device's failed event.
void OTAUpdateManager::ProceedWithOTA(Device device) {
    if (!_deviceOTAInfo.contains(device))
        return;
    OTAInfo& info = _deviceOTAInfo.at(device);
    if (info.ReleaseInfo) {
        info.percentageUpdated = 0;
        if (info.ReleaseInfo->ChannelLabel == info.Channel) {
            // Set before the transfer starts, because success and failure look for the device in
            // this state.
            info.oTAState = OTAState::OTAInProgress;
            Protocol::StartOTA(device, *info.ReleaseInfo);
            return;
        }
    }
    Fail(device, false, false, Error::FAILED_OTA);
}

// The callback names no device, so the one with a transfer in progress is taken; without one the
// call does nothing.
void OTAUpdateManager::OnOTAUpdateDidSucceed() {
    const std::optional<Device> device = FirstIn(OTAState::OTAInProgress);
    if (!device)
        return;
    OTAInfo& info = _deviceOTAInfo.at(*device);
    Raise(info.SuccessEvent);
    if (*device == Device::Portal) {
        const auto battery = _hub.GetPairedPortal();
        const bool charging = battery && battery->Battery.IsPortalCharging();
        const auto connection = _hub.GetPortalConnectionManager();
        if (charging && connection)
            connection->HandlePortalDisconnect();
        // The state changes between disconnecting and reconnecting: OnPortalConnected resets the
        // record only from an idle state, and that reset lets the updated portal's next info start
        // afresh.
        info.oTAState = OTAState::NoActionRequired;
        if (charging && connection)
            connection->TryToReconnect();
    } else {
        info.oTAState = OTAState::PotentialUpdateRequired;
        // The installed version becomes the lowest known. After release 14 over version 12, a
        // report of 14 needs nothing, but another piece still reporting 12 brings the lowest back
        // to 12 and requires the update again.
        if (info.ReleaseInfo)
            info.currentLowestFWOnDevice = VersionNumber(*info.ReleaseInfo).value_or(info.currentLowestFWOnDevice);
    }
    PostUpdateEvent(*device, "");
}

void OTAUpdateManager::HandleOTAFailed(bool disconnectPortal, bool sendCancelCommand, Error error) {
    Fail(std::nullopt, disconnectPortal, sendCancelCommand, error);
}

// A named device is failed directly and must have a record. Otherwise a running transfer is failed
// first, or else a running check, which also frees the query flag. When nothing is under way, no
// state changes and nothing is posted to analytics, but the portal's failed event is still raised
// so that listeners hear of it.
void OTAUpdateManager::Fail(std::optional<Device> failing, bool disconnectPortal, bool sendCancelCommand, Error error) {
    std::optional<Device> changed = failing;
    if (failing) {
        _deviceOTAInfo.at(*failing).oTAState = OTAState::OTAFailed;
    } else if ((changed = FirstIn(OTAState::OTAInProgress))) {
        _deviceOTAInfo.at(*changed).oTAState = OTAState::OTAFailed;
    } else if ((changed = FirstIn(OTAState::FWCheckInProgress))) {
        _deviceOTAInfo.at(*changed).oTAState = OTAState::FWCheckFailed;
        requestedFirmware = false;
    }
    const Device device = changed.value_or(Device::Portal);
    if (changed)
        PostUpdateEvent(device, std::to_string(static_cast<int>(error)));
    // The cancel command goes out before the connection may be closed below.
    if (sendCancelCommand)
        Protocol::CancelOTA();
    if (_deviceOTAInfo.contains(device))
        Raise(Info(device).FailedEvent);
    if (const auto connection = _hub.GetPortalConnectionManager(); disconnectPortal && connection)
        connection->Disconnect();
}

// The channel and the four event types stay, since only the constructor fills them in.
void OTAUpdateManager::ResetStatus(Device device) {
    if (!_deviceOTAInfo.contains(device))
        return;
    OTAInfo& info = _deviceOTAInfo.at(device);
    info.oTAState = OTAState::PotentialUpdateRequired;
    info.ReleaseInfo.reset();
    info.currentHighestKnownFW = 0;
    info.currentLowestFWOnDevice = 0;
    info.percentageUpdated = 0;
    info.currentPortalDeviceInfo.reset();
    info.currentHighhestKnownPortalFW.clear();
}

void OTAUpdateManager::CleanUpOTA() {
    // Empty records mean that the clean-up has already run, so a second call does nothing.
    if (_deviceOTAInfo.empty())
        return;
    // Only an attempt under way has anything to fail: a successor hub keeps the link.
    if (PerformingOTA() || FirstIn(OTAState::FWCheckInProgress))
        HandleOTAFailed(true, true, Error::FAILED_OTA);
    // Comes after the failure above, which still needs the records to find the device and its
    // event.
    _deviceOTAInfo.clear();
    Kolo::Ota::Destroy();
    if (const auto app = ApplicationBehaviour::Instance())
        app->OnApplicationInitialised.RemoveAll(this);
    QXKitBehaviour::DeRegister(Type::connect, this, &OTAUpdateManager::OnPortalConnected);
    LoopwaySDKCallbacks::Forwarded& events = LoopwaySDKCallbacks::Events();
    events.OnSDKError.RemoveAll(this);
    events.OnReceiveReleaseInfo.RemoveAll(this);
    events.OnOTAUpdateDidSucceed.RemoveAll(this);
    events.OnReceivedAccessoryFirmware.RemoveAll(this);
    events.OnSDKReceivedDeviceInfo.RemoveAll(this);
}

} // namespace Nimbra
