#pragma once

#include "devicelink/firmware/ota_info.h"
#include "devicelink/protocol/device.h"
#include "devicelink/sdk/error.h"

namespace Nimbra {

class QXKitBehaviour;

/// Keeps what is known of the firmware of the portal, the booster and the track pieces, asks their release channels
/// for newer firmware, and installs it when the update screens confirm. It answers in the hub's events. Lives as long
/// as the hub.
class OTAUpdateManager : public Object {
public:
    using Device = Kolo::Qelvo::Device;
    using OTAState = OTAInfo::OTAState;

    static constexpr double FW_REFRESH_TIME_IN_SECONDS = 1800.0;
    static constexpr float SECONDS_TO_WAIT_BEFORE_REQUESTING_TRACK_DATA_CONNECT = 1.0f;
    static constexpr float SECONDS_TO_WAIT_BEFORE_REQUESTING_TRACK_DATA_INITIALISED = 5.0f;
    static constexpr std::array Devices{Device::Portal, Device::Booster, Device::Track};

    explicit OTAUpdateManager(QXKitBehaviour& hub);
    ~OTAUpdateManager() override;

    /// Once a frame, before the hub hands out its events.
    void OnTick();

    bool IsUpdateRequired(Device device) const { return State(device) == OTAState::OTARequired; }
    static bool IsOTAEnabled();
    bool OTAStatesAreIdle() const;
    bool PerformingOTA() const;

    /// Does nothing while another query is outstanding.
    void RequestDeviceReleaseInfo(Device device);
    void ProceedWithOTA(Device device);
    /// Ends the attempt under way, if any, with the device's failed event: the portal's when none is under way.
    void HandleOTAFailed(bool disconnectPortal, bool sendCancelCommand, Kolo::Error error);
    /// The hub's end: fails what is under way and lets go of everything.
    void CleanUpOTA();

    const OTAInfo& Info(Device device) const { return _deviceOTAInfo.at(device); }
    OTAState State(Device device) const;
    /// For the update screens: the progress of a transfer, and a failed device to be tried again.
    void SetPercentageUpdated(Device device, float percent);
    void SetRequired(Device device);
    /// Forgets all that is known of the device's firmware, so that its next report starts a check.
    void ResetStatus(Device device);

    /// The update screens are in use, so no query starts by itself.
    bool OTAFlowInProgress = false;
    /// Seconds of real time since start-up.
    double TimeOfLastFWCheck = std::numeric_limits<float>::max();
    const bool ShowOTADebugTTY = false;

private:
    /// With its required, not-required, succeeded and failed events.
    static OTAInfo NewRecord(std::string channel, std::array<QXKitEvent::Type, 4> events);

    void OnAppInitialised();
    void OnPortalConnected(const QXKitEvent& event);
    void OnReceiveError(Kolo::Error error, const std::optional<Kolo::RpcException>& exception,
                        const std::string& channel);
    void OnReceiveReleaseInfo(const std::optional<Kolo::ReleaseInfo>& release, const std::string& channel);
    void OnOTAUpdateDidSucceed();
    void OnReceivedAccessoryFirmware(int trackVersion, int boosterVersion);
    void OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info);

    void CheckAccessory(Device device, int version);
    void HandleOTARequired(Device device);
    /// Without a query of its own, the check ends as if the channel had nothing newer.
    void SettleCheck(Device device);
    void Fail(std::optional<Device> failing, bool disconnectPortal, bool sendCancelCommand, Kolo::Error error);
    std::optional<Device> FirstIn(OTAState state) const;
    void Raise(QXKitEvent::Type type) const;
    void PostUpdateEvent(Device device, const std::string& error) const;

    QXKitBehaviour& _hub;
    std::map<Device, OTAInfo> _deviceOTAInfo;
    bool requestedFirmware = false;
};

} // namespace Nimbra
