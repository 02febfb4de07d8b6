#pragma once

#include "loopway/loopway_piece.h"

#include <memory>

namespace Nimbra {
struct QXKitEvent;
struct TrackChangeEvent;
struct CarScannedEvent;
} // namespace Nimbra

namespace Loopway {

using PieceConfigList = std::vector<std::shared_ptr<LoopwayPieceConfiguration>>;

/// The scene component of a track-set mode that listens to the toys' hub and turns its reports into track-set
/// events: cars on, off and through the portal, finish-gate passes, the booster, and, debounced, track changes. It
/// keeps the booster's last engine speed for everyone to read.
class LoopwayPortalOutput : public Component {
public:
    /// The bridge that woke last.
    static Ref<LoopwayPortalOutput> Instance();

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    void Subscribe();
    void Unsubscribe();
    /// Asks nothing of the portal: hands the hub's last report on as a change, when a booster is attached.
    void RebuildFromPortal();
    /// Empties every list of pieces and tells the subscribers.
    void ResetLoopwayStreams();

    bool HasChanged(const PieceConfigList* receivedBehind, const PieceConfigList* receivedAhead,
                    const PieceConfigList* cachedBehind, const PieceConfigList* cachedAhead,
                    PieceConfigList& behindDeltas, PieceConfigList& aheadDeltas);
    /// Same length, and position by position the same kind and orientation (`Any` matches only `Any`).
    static bool AreConfigurationsTheSame(const PieceConfigList& newConfig, const PieceConfigList& oldConfig);
    bool AreConfigurationsTheSame(const PieceConfigList& newConfig, const PieceConfigList& oldConfig,
                                  PieceConfigList& delta);
    /// The new layout position by position: the old record where nothing changed, null where a piece fell off the
    /// end. Posts a track-change record for every difference.
    PieceConfigList FindDelta(const PieceConfigList& oldConfig, const PieceConfigList& newConfig);
    void TrackChangeTelemetry(const LoopwayPieceConfiguration& piece, LoopwayIDs adjacent, int position, bool removed);
    void FireShortCarScannedTelemetry(const std::string& uid, float speed, int rpm);
    void FireLongCarScannedTelemetry(const std::string& uid);

    /// Revolutions a minute, of the latest report; kept when the booster is unplugged.
    int RPM = 0;

    Event<> LoopwayReset;
    Event<TrackChangeEvent&> LoopwayTrackChangeTelemetry;
    Event<CarScannedEvent&> LoopwayCarScanTelemetry;
    /// The car's tag UID, its model number, and the portal's clock in milliseconds.
    Event<const std::string&, int64_t, uint32_t> CarOnPortal;
    Event<const std::string&, uint32_t> CarOffPortal;
    /// The tag UID, the portal's speed reading, the kept engine speed and the portal's clock.
    Event<const std::string&, float, int, uint32_t> CarDriveBy;
    Event<uint32_t> CarPassedFinish;
    Event<> BoosterAttached;
    Event<> BoosterDetached;
    /// The new layout of each side, behind first: unchanged positions hold the old record, removed ones null.
    Event<const PieceConfigList&, const PieceConfigList&> LoopwayTrackChanged;

    const PieceConfigList& CurrentConfigAheadPortal() const { return _currentConfigAheadPortal; }
    const PieceConfigList& CurrentConfigBehindPortal() const { return _currentConfigBehindPortal; }

private:
    void ReadRPM(const QXKitEvent& event);
    void OnFinishLine(const QXKitEvent& event);
    void OnCarOffPortal(const QXKitEvent& event);
    void OnCarDriveBy(const QXKitEvent& event);
    void OnCarOnPortal(const QXKitEvent& event);
    void OnBoosterAttached(const QXKitEvent& event);
    void OnBoosterDetached(const QXKitEvent& event);
    void OnDeviceConnect(const QXKitEvent& event);
    void OnTrackChanged(const QXKitEvent& event);
    Routine AccumulateTrackChanges();
    void PostTrackChange(TrackChangeEvent& change);
    void PostCarScan(CarScannedEvent& scan);

    PieceConfigList _currentConfigAheadPortal;
    PieceConfigList _currentConfigBehindPortal;
    PieceConfigList _cachedConfigAheadPortal;
    PieceConfigList _cachedConfigBehindPortal;
    PieceConfigList combinedReceivedConfig;
    PieceConfigList combinedCurrentConfig;
    bool _showDebugTTY = false;
    RoutineHandle _accumulateTrackChangeRoutine;
    PieceConfigList _savedDeltaForward;
    PieceConfigList _savedDeltaBehind;
    /// Seconds.
    float _timer = 0;
    float _waitTime = 1;
    bool _waiting = false;
};

} // namespace Loopway
