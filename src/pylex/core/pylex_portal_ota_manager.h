/*
 * Offers the state and results of a portal's update through getters to poll, with events for
 * success and errors. Init sets the required version, Start registers the handlers, and Update
 * then has to run each frame, because the release request is timed there. A caller reads
 * RequiresUpdate, calls TryStartUpdate when an update is available and follows UpdateProgress.
 */
#pragma once

#include "devicelink/release/release_info.h"
#include "devicelink/sdk/error.h"
#include "pylex/pylex.h"

namespace Kolo {
// Used here only within a reference to an optional, so a declaration is enough.
struct RpcException;
namespace Qelvo {
class DeviceInfo;
}
} // namespace Kolo

namespace Nimbra {
struct QXKitEvent;
}

namespace Pylex {

/// Decides whether the connected portal's firmware must or may be updated, and runs the update. It handles the
/// portal only, apart from the app's own firmware flow; the two never run together.
class PylexPortalOTAManager : public Object {
public:
    static constexpr std::string_view PortalOTAChannel = "qelvo-portal-release";
    static constexpr float WaitBeforeRequestReleaseInfo = 0.1f;
    /// Portals of this hardware version or older take no update.
    static constexpr int LastHardwareWithoutUpdates = 5;

    NESTED_NAMED_ENUM(State, None, WaitingForPortalInfo, HasPortalInfo, RequestingReleaseInfo, HasReleaseInfo,
                      FailedGettingReleaseInfo, Updating);
    // FullyUpdated also stands for hardware that takes no update; UnsupportedHardware tells the
    // two apart.
    NESTED_NAMED_ENUM(RequiresUpdateState, Undecided, UpdateAvailable, FullyUpdated);

    struct Version {
        int Major = 0;
        int Minor = 0;
        int Build = 0;
        // Compares the fields in the order they are declared, so they must not be reordered:
        // 1.10.0 is above 1.9.9.
        auto operator<=>(const Version&) const = default;
    };

    PylexPortalOTAManager();
    ~PylexPortalOTAManager() override;

    /// A part that is missing, not a number or below 0 counts as 0: "1.4" is 1.4.0, "1.-4.5" is 1.0.5.
    static Version VersionStringToComponents(std::string_view text);

    // Call it before device info arrives, as the versions are compared once, at that moment. With
    // the default 0.0.0 no update is mandatory.
    void Init(Version mandatoryVersion) { _mandatoryVersion = mandatoryVersion; }
    void DeInit() { Stop(); }
    void Start();
    void Stop();
    void Reset();
    /// Unscaled frame time.
    void Update(float udt);
    bool TryResetAndRequestReleaseInfo();
    bool TryStartUpdate();

    bool HasPortalDeviceInfo() const { return _portalDeviceInfo != nullptr; }
    RequiresUpdateState RequiresUpdate() const { return _requiresUpdate; }
    float UpdateProgress() const { return _updateProgress; }
    bool UnsupportedHardware() const { return _unsupportedHardware; }
    bool RequiresMandatoryUpdate() const { return _requiresMandatoryUpdate; }
    bool FailedGettingReleaseInfo() const { return _state == State::FailedGettingReleaseInfo; }
    bool TryGetReleaseInfoVersion(std::string& version) const;
    bool TryGetDeviceInfoVersion(std::string& version) const;
    State GetState() const { return _state; }
    Version PortalVersion() const { return _portalVersion; }

    void OnPortalConnected(const QXKitEvent&) { Reset(); }
    void OnPortalDisconnected(const QXKitEvent&) { Reset(); }
    void OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info);
    void OnReceiveReleaseInfo(const std::optional<Kolo::ReleaseInfo>& release, const std::string& channelLabel);
    // Turns percent into a fraction: 45 becomes 0.45.
    void OnOTAUpdateProgress(float percent) { _updateProgress = percent / 100; }
    void OnOTAUpdateDidSucceed();
    void OnReceiveOTAError(Kolo::Error code, const std::optional<Kolo::RpcException>& exception,
                           const std::string& channelLabel);
    void OnReceiveBLEError(Kolo::Error code);

    Event<> OnOTASucceeded;
    Event<Kolo::Error> OnOTAError;
    Event<Kolo::Error> OnBLEError;

private:
    // State changes go through here, so that the timer measures the time spent in the current
    // state; setting the same state again restarts it.
    void SetState(State state) {
        _state = state;
        _stateTimer = 0;
    }
    void ClearPortal();

    Version _mandatoryVersion;
    Version _portalVersion;
    // Null until device info arrives; the other methods test it to see whether a portal is known.
    std::unique_ptr<Kolo::Qelvo::DeviceInfo> _portalDeviceInfo;
    // Empty both before an answer and after one that offers nothing; _requiresUpdate tells these
    // apart.
    std::optional<Kolo::ReleaseInfo> _portalReleaseInfo;
    RequiresUpdateState _requiresUpdate = RequiresUpdateState::Undecided;
    float _updateProgress = 0;
    bool _unsupportedHardware = false;
    bool _requiresMandatoryUpdate = false;
    State _state = State::None;
    float _stateTimer = 0;
};

} // namespace Pylex
