/*
 * Takes a portal from its device info to a finished firmware update as a state machine pushed
 * forward by events. Device info leads to HasPortalInfo, a short wait in Update leads to the
 * release request, and the answer leads to HasReleaseInfo, from which TryStartUpdate begins the
 * transfer. Success, a connect or a disconnect brings it back to waiting for device info. An error
 * on the portal's channel does so too, except around the release request, where the device info is
 * kept for another try.
 */
#include "pylex/core/pylex_portal_ota_manager.h"

#include "devicelink/hub/loopway_sdk_callbacks.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/protocol/device.h"
#include "devicelink/protocol/service.h"
#include "devicelink/release/ota.h"
#include "devicelink/sdk/ble.h"

#include <Qelvo.pb.h>

#include <charconv>

namespace Pylex {

// Defined here, where the protobuf header is included: the class holds a unique_ptr to DeviceInfo,
// which its header only forward declares, and destroying that pointer needs the complete type.
PylexPortalOTAManager::PylexPortalOTAManager() = default;
PylexPortalOTAManager::~PylexPortalOTAManager() = default;

PylexPortalOTAManager::Version PylexPortalOTAManager::VersionStringToComponents(std::string_view text) {
    int parts[3] = {0, 0, 0};
    size_t start = 0;
    for (int& part : parts) {
        // A start beyond the end means the text has run out, and substr would throw there. For
        // "1.4" the second part ends at 3, so start becomes 4 and Build keeps its 0.
        if (start > text.size())
            break;
        const size_t end = std::min(text.find('.', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        int value = 0;
        const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number: in "1.4.2-rc1" parsing stops at the dash, so Build is
        // 0, not 2. A value too large for int reports an error and gives 0 as well.
        part = error == std::errc() && rest == piece.data() + piece.size() && value >= 0 ? value : 0;
        start = end + 1;
    }
    return {parts[0], parts[1], parts[2]};
}

void PylexPortalOTAManager::Start() {
    if (_state != State::None)
        return;
    // The state leaves None before the handlers are added, as OnReceivedDeviceInfo drops what
    // arrives in None. The check above keeps a second Start from adding the handlers twice.
    SetState(State::WaitingForPortalInfo);
    QXKitBehaviour::Register(QXKitEvent::Type::connect, this, &PylexPortalOTAManager::OnPortalConnected);
    QXKitBehaviour::Register(QXKitEvent::Type::disconnect, this, &PylexPortalOTAManager::OnPortalDisconnected);
    LoopwaySDKCallbacks::Events().OnSDKReceivedDeviceInfo.Add(this, &PylexPortalOTAManager::OnReceivedDeviceInfo);
    if (const auto ota = Kolo::Ota::Shared()) {
        ota->OnReceiveReleaseInfo.Add(this, &PylexPortalOTAManager::OnReceiveReleaseInfo);
        ota->OnReceiveError.Add(this, &PylexPortalOTAManager::OnReceiveOTAError);
    }
    auto& link = Kolo::Ble::Events();
    link.OnOTAUpdateProgress.Add(this, &PylexPortalOTAManager::OnOTAUpdateProgress);
    link.OnOTAUpdateDidSucceed.Add(this, &PylexPortalOTAManager::OnOTAUpdateDidSucceed);
    link.OnReceiveError.Add(this, &PylexPortalOTAManager::OnReceiveBLEError);
}

// Mirrors Start: a handler added there has to be removed here, so change the two together.
void PylexPortalOTAManager::Stop() {
    if (_state == State::None)
        return;
    QXKitBehaviour::DeRegister(QXKitEvent::Type::connect, this, &PylexPortalOTAManager::OnPortalConnected);
    QXKitBehaviour::DeRegister(QXKitEvent::Type::disconnect, this, &PylexPortalOTAManager::OnPortalDisconnected);
    LoopwaySDKCallbacks::Events().OnSDKReceivedDeviceInfo.Remove(this, &PylexPortalOTAManager::OnReceivedDeviceInfo);
    if (const auto ota = Kolo::Ota::Shared()) {
        ota->OnReceiveReleaseInfo.Remove(this, &PylexPortalOTAManager::OnReceiveReleaseInfo);
        ota->OnReceiveError.Remove(this, &PylexPortalOTAManager::OnReceiveOTAError);
    }
    auto& link = Kolo::Ble::Events();
    link.OnOTAUpdateProgress.Remove(this, &PylexPortalOTAManager::OnOTAUpdateProgress);
    link.OnOTAUpdateDidSucceed.Remove(this, &PylexPortalOTAManager::OnOTAUpdateDidSucceed);
    link.OnReceiveError.Remove(this, &PylexPortalOTAManager::OnReceiveBLEError);
    ClearPortal();
    SetState(State::None);
}

// Forgets what was learned about one portal. The state and the mandatory version are left alone,
// so the callers set the state themselves.
void PylexPortalOTAManager::ClearPortal() {
    _unsupportedHardware = _requiresMandatoryUpdate = false;
    _portalVersion = {};
    _portalDeviceInfo.reset();
    _portalReleaseInfo.reset();
    _requiresUpdate = RequiresUpdateState::Undecided;
    _updateProgress = 0;
}

void PylexPortalOTAManager::Reset() {
    ClearPortal();
    SetState(State::WaitingForPortalInfo);
}

void PylexPortalOTAManager::Update(float udt) {
    // The timer is compared before this frame is added. With frames of 0.04 it reads 0, 0.04, 0.08
    // and then 0.12, so the fourth call after the device info sends the request. Unsupported
    // hardware stays in HasPortalInfo.
    if (_state == State::HasPortalInfo && !_unsupportedHardware && _stateTimer > WaitBeforeRequestReleaseInfo)
        TryResetAndRequestReleaseInfo();
    _stateTimer += udt;
}

void PylexPortalOTAManager::OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info) {
    // Only the first device info after a reset counts; a repeat would otherwise throw a running
    // request or update back to HasPortalInfo.
    if (_portalDeviceInfo || _state == State::None)
        return;
    _portalDeviceInfo = std::make_unique<Kolo::Qelvo::DeviceInfo>(info);
    _portalVersion = VersionStringToComponents(info.semantic_firmware_version());
    // Hardware 5 is marked FullyUpdated without a request, while 6 goes on to ask for a release.
    // The mandatory check below runs for both.
    if (static_cast<int>(info.hardware_version()) <= LastHardwareWithoutUpdates) {
        _unsupportedHardware = true;
        _requiresUpdate = RequiresUpdateState::FullyUpdated;
    }
    if (_portalVersion < _mandatoryVersion)
        _requiresMandatoryUpdate = true;
    SetState(State::HasPortalInfo);
}

// Also serves as the retry after FailedGettingReleaseInfo and as a new check from HasReleaseInfo.
// True means that the request state was entered, not that an answer has come.
bool PylexPortalOTAManager::TryResetAndRequestReleaseInfo() {
    if (_state == State::WaitingForPortalInfo || _state == State::Updating || _state == State::None ||
        !_portalDeviceInfo || _unsupportedHardware)
        return false;
    _portalReleaseInfo.reset();
    _requiresUpdate = RequiresUpdateState::Undecided;
    _updateProgress = 0;
    SetState(State::RequestingReleaseInfo);
    if (const auto ota = Kolo::Ota::Shared())
        ota->GetNextReleaseInfo(std::string(PortalOTAChannel), _portalDeviceInfo->semantic_firmware_version());
    return true;
}

void PylexPortalOTAManager::OnReceiveReleaseInfo(const std::optional<Kolo::ReleaseInfo>& release,
                                                 const std::string& channelLabel) {
    // The release's own label wins over the one passed along. An empty label is let through, and
    // the state check below then drops an answer that no request is waiting for.
    const std::string& label = release ? release->ChannelLabel : channelLabel;
    if (!label.empty() && !EqualsIgnoreCase(label, PortalOTAChannel))
        return;
    if (!_portalDeviceInfo || _state != State::RequestingReleaseInfo)
        return;
    _portalReleaseInfo = release;
    // An answer without a release is a valid one: it means there is nothing to install.
    _requiresUpdate = release ? RequiresUpdateState::UpdateAvailable : RequiresUpdateState::FullyUpdated;
    SetState(State::HasReleaseInfo);
}

bool PylexPortalOTAManager::TryStartUpdate() {
    if (_requiresUpdate != RequiresUpdateState::UpdateAvailable || !_portalDeviceInfo || !_portalReleaseInfo ||
        _state != State::HasReleaseInfo)
        return false;
    Kolo::Qelvo::Service::StartOTA(Kolo::Qelvo::Device::Portal, *_portalReleaseInfo);
    SetState(State::Updating);
    return true;
}

bool PylexPortalOTAManager::TryGetReleaseInfoVersion(std::string& version) const {
    if (!_portalReleaseInfo)
        return false;
    version = _portalReleaseInfo->Version;
    return true;
}

bool PylexPortalOTAManager::TryGetDeviceInfoVersion(std::string& version) const {
    if (!_portalDeviceInfo)
        return false;
    version = _portalDeviceInfo->semantic_firmware_version();
    return true;
}

void PylexPortalOTAManager::OnOTAUpdateDidSucceed() {
    // Raised before the reset, so that listeners can still read the versions and the progress,
    // which Reset clears.
    OnOTASucceeded();
    Reset();
}

void PylexPortalOTAManager::OnReceiveOTAError(Kolo::Error code, const std::optional<Kolo::RpcException>&,
                                              const std::string& channelLabel) {
    // Every subscriber hears every channel's failures; only a failure of the portal's channel, or of the link or a
    // transfer (which name none), is this manager's.
    if (!channelLabel.empty() && !EqualsIgnoreCase(channelLabel, PortalOTAChannel))
        return;
    OnOTAError(code);
    // Device info is kept when the release request failed, so TryResetAndRequestReleaseInfo can be
    // called again without a new connection. In the other states the portal's data is dropped.
    if (_state == State::RequestingReleaseInfo || _state == State::FailedGettingReleaseInfo)
        SetState(State::FailedGettingReleaseInfo);
    else
        Reset();
}

void PylexPortalOTAManager::OnReceiveBLEError(Kolo::Error code) {
    if (code == Kolo::Error::PERIPHERAL_NOT_FOUND)
        return;
    OnBLEError(code);
    // The empty label passes the channel check, so a link error raises OnBLEError first and then
    // OnOTAError.
    OnReceiveOTAError(code, std::nullopt, {});
}

} // namespace Pylex
