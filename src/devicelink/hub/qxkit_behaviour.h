#pragma once

#include "devicelink/hub/paired_portal.h"
#include "devicelink/hub/portal_connection_manager.h"
#include "devicelink/hub/qxkit_event.h"

#include <map>

namespace Kolo::Qelvo {
struct Track;
}

namespace Nimbra {

class LoopwaySDKCallbacks;
class OTAUpdateManager;

/// The game's hub for everything physical. It starts the device SDK, owns the managers of the portal, and once a frame
/// hands the queued hardware events to their handlers.
class QXKitBehaviour : public Component {
public:
    using Handlers = Event<const QXKitEvent&>;
    /// Revolutions a minute.
    static constexpr int redlineTreshhold = 3000;

    /// Play that the portal recorded for a car while no app was connected.
    struct OfflineSession {
        uint32_t secondsPlayed = 0;
        float topSpeed = 0;
        uint32_t scanCount = 0;
    };

    static Ref<QXKitBehaviour> Instance();

    /// Handlers and queued events outlast the hub, so these work without one.
    static Handlers& HandlersOf(QXKitEvent::Type type);
    static void Register(QXKitEvent::Type type, auto* owner, auto method) { HandlersOf(type).Add(owner, method); }
    static void DeRegister(QXKitEvent::Type type, auto* owner, auto method) { HandlersOf(type).Remove(owner, method); }
    static void Queue(QXKitEvent event);

    /// The managers are absent until the hub's first frame.
    Ref<PortalConnectionManager> GetPortalConnectionManager() const { return _portalConnectionManager; }
    Ref<PairedPortal> GetPairedPortal() const { return _pairedPortal; }
    const std::shared_ptr<OTAUpdateManager>& GetOtaUpdateManager() const { return _otaUpdateManager; }

    bool ShouldBeInFastMode() const { return _shouldBeInFastMode; }
    void SetShouldBeInFastMode(bool fast);
    /// Repeats the wish for fast mode to a portal that has just connected.
    void RefreshPortalMode() const;

    static void RequestTrackDataCall();
    /// Does nothing while an earlier request is still waiting.
    void RequestTrackDataWaitingCall(float seconds);
    void GetTrackConfig(TrackPieceList& ahead, TrackPieceList& behind) const;
    /// Null for the booster, which is no track piece.
    static std::shared_ptr<LoopwayPieceConfiguration> TranslateTrackData(const Kolo::Qelvo::Track& track);
    /// The kinds of the pieces in driving order around a "P" for the portal, such as "4_3_P_2_8".
    const std::string& TelemetryTrackSetup() const { return _telemetryTrackSetup; }

    /// The connected portal's serial; empty without one.
    static std::string GetPortalUID();
    /// Takes the "0x" off a tag UID of the protocol service.
    static std::string ConvertUidToStandardFormat(std::string_view uid);

    bool HasOfflineDataToShow() const;
    void RemoveOfflineData(const std::string& tagUid) { CachedOfflineRaceSessions.erase(tagUid); }
    void AddDummyOfflineData();

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool BoosterConnected = false;
    bool redlining = false;
    /// By tag UID, with its "0x".
    std::map<std::string, std::vector<OfflineSession>> CachedOfflineRaceSessions;

private:
    void HandOut(const QXKitEvent& event);
    void BuildTrackSetupTelemetry();
    Routine RequestTrackDataAfter(float seconds);

    std::shared_ptr<PortalConnectionManager> _portalConnectionManager;
    std::shared_ptr<OTAUpdateManager> _otaUpdateManager;
    std::shared_ptr<PairedPortal> _pairedPortal;
    std::shared_ptr<LoopwaySDKCallbacks> _adapter;
    bool _shouldBeInFastMode = false;
    TrackPieceList _aheadPortal;
    TrackPieceList _behindPortal;
    std::string _telemetryTrackSetup;
    RoutineHandle _trackDataRequest;
};

} // namespace Nimbra
