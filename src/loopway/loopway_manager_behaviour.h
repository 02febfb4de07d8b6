#pragma once

#include "backend/shared_enums.h"
#include "loopway/loopway_array.h"
#include "loopway/loopway_portal_output.h"

#include <functional>
#include <map>
#include <set>

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Nimbra {
class AssetManagerContext;
class AudioManagerSound;
class DataRequest;
struct CarInstanceData;
struct CarLapEvent;
} // namespace Nimbra

namespace Loopway {

class AgileWorldBehaviour;
class LoopwayConfiguration;
class LoopwayDatabase;
class LoopwayPieceBehaviour;
class LoopwayWorldBehaviour;

/// The scene component of every track-set mode. From the bridge's reports it keeps the built track as 3D pieces
/// around the portal with its figures, frames it with the camera, guides the build of a campaign race's designed
/// track, and turns cars passing the portal into laps with times and speeds, booster pumps and statistics.
class LoopwayManagerBehaviour : public Component {
public:
    NESTED_NAMED_ENUM(GameMode, Campaign, FreePlay, Agile);

    /// A running lap.
    struct CarLapData {
        /// The portal's clock in milliseconds at the lap's start.
        uint32_t LaunchTimeStamp = 0;
        /// The booster's revolutions a minute at the lap's start.
        int LaunchRev = 0;
    };

    using CarStatsTable = std::map<std::string, std::map<CarStats, float>>;
    using PlayerStatsTable = std::map<PlayerStats, float>;

    /// The manager of the loaded track-set scene; the last one made.
    static Ref<LoopwayManagerBehaviour> Instance();

    LoopwayManagerBehaviour();
    ~LoopwayManagerBehaviour() override;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // Called by the modes' screens and contexts.

    /// Rebuilds the track from the portal's last report and recomputes its figures.
    void ScreenEntered();
    /// Ends every subscription of the start-up, the end cap's routine and the example track.
    void OnStateExiting();

    Ref<Camera> ViewCamera() const { return viewCamera; }
    Ref<Loopway::AgileWorldBehaviour> AgileWorldBehaviour() const { return _agileWorldBehaviour; }
    GameMode CurrentGameMode() const { return _currentGameMode; }
    /// The built track's first piece of that kind in build order, or -1.
    int SetupContainsPiece(LoopwayIDs kind) const;
    LoopwayIDs GetPieceIDFromIndex(int index) const;
    /// The built track, the portal included.
    int TrackTotalPieces() const;
    const LoopwayArray& CurrentPieces() const { return _currentPieces; }
    /// The campaign race's designed track; null outside the campaign or without one.
    const std::shared_ptr<LoopwayConfiguration>& DesignedConfiguration() const { return _designedConfiguration; }
    /// The booster's engine speed in revolutions a minute.
    int PortalRPM() const;

    // Track figures, in toy metres.
    float TrackLengthTotal() const { return _trackLengthTotal; }
    void SetTrackLengthTotal(float value) { _trackLengthTotal = value; }
    int TrackNumJumpsTotal() const { return _trackNumJumpsTotal; }
    void SetTrackNumJumpsTotal(int value) { _trackNumJumpsTotal = value; }
    int TrackNumLoopsTotal() const { return _trackNumLoopsTotal; }
    void SetTrackNumLoopsTotal(int value) { _trackNumLoopsTotal = value; }
    bool TrackIsUsingFinish() const { return _trackIsUsingFinish; }
    void SetTrackIsUsingFinish(bool value) { _trackIsUsingFinish = value; }
    float TrackLengthToFinish() const { return _trackLengthToFinish; }
    void SetTrackLengthToFinish(float value) { _trackLengthToFinish = value; }
    int TrackNumJumpsToFinish() const { return _trackNumJumpsToFinish; }
    void SetTrackNumJumpsToFinish(int value) { _trackNumJumpsToFinish = value; }
    int TrackNumLoopsToFinish() const { return _trackNumLoopsToFinish; }
    void SetTrackNumLoopsToFinish(int value) { _trackNumLoopsToFinish = value; }
    bool TrackHasChicane() const { return _trackHasChicane; }
    void SetTrackHasChicane(bool value) { _trackHasChicane = value; }
    bool TrackIsLooped() const { return _trackIsLooped; }
    void SetTrackIsLooped(bool value) { _trackIsLooped = value; }

    // Build guidance of a campaign race.

    /// The built track matches the designed one and the booster is plugged in.
    bool IsTrackFinished() const { return _isTrackFinished; }
    /// Nothing counts as wrong.
    bool IsFTUERace = false;
    void UpdateRaillexPreview(bool peiceRemoved, bool lastConnection);
    bool IsPieceConsideredIncorrect(const ILoopwayPiece& piece, const ILoopwayPiece& configuration) const;
    void CreateExamplePreview();
    void DeleteExamplePreview();
    void ClearPreviewPiece();
    void BuildExpectedTrackTelemetryString(const LoopwayArray& pieces);
    const std::string& ExpectedTrackTelemetry() const { return telemetryExpectedSetupBuilder; }
    void SetTrackFinishedCelebration(bool Enabled);
    Routine AttachEndPieceAndPlay();
    void StartCarAnimation(bool Enabled);
    /// The pieces marked wrong and the next piece shown, for whoever looks at the build.
    const std::vector<Ref<LoopwayPieceBehaviour>>& CurrentIncorrectPieces() const { return _currentIncorrectPieces; }
    Ref<LoopwayPieceBehaviour> CurrentPreviewPiece() const { return _currentPreviewPiece; }

    // Laps, pumps and statistics.

    void CheckForPumps();
    void CollectStats(const std::string& CarUID);
    void CheckForNewTrackConfig(const std::string& CarUID);
    void AddLap(const std::string& CarUID);
    void ClearTrackConfigs();
    void ResetCarsDoingLaps();
    const std::map<std::string, CarLapData>& CarsDoingLaps() const { return _carsDoingLaps; }

    /// Whether the tag UID is one of the player's scanned cars, exactly as written.
    static bool IsCarScanned(const std::string& uid);
    /// For a car that is not the player's: posts the record, asks whether to leave (unless a box is showing) and
    /// returns true. Either handler may be empty.
    static bool ShowMessageBoxIfCarNotScanned(const std::string& CarUid, std::function<void()> YesHandler,
                                              std::function<void()> NoHandler);
    /// Loads the car's model beside the portal, hidden, and completes the request even when the load fails.
    Routine LoadSelectedCar(std::shared_ptr<DataRequest> request, CarInstanceData car);
    Ref<SceneObject> PreviewCar() const { return _previewCar; }

    /// Per car instance id; kept in every mode despite the name.
    CarStatsTable FreePlayCarStats;
    PlayerStatsTable SessionPlayerStats;
    /// Set by the celebration: the car plays its showcase as soon as it is loaded.
    bool carShouldAnimate = false;
    /// A fresh identifier of this visit, on every track-change record.
    std::string UniqueRaceId;
    /// The manager's own work in the last frame, its handlers of the portal's reports included, in seconds.
    double lastFrameLogicSeconds = 0;
    /// Depth shift of the camera per unit of its height.
    float CameraZPos = -0.027f;
    /// Extra distance of the camera, in world units.
    float CameraRadius = 0;
    /// The part of the view that the track is framed in, in fractions of its width and height from the lower left:
    /// the whole view, unless a screen keeps panels over the rest.
    Rect FrameArea{{0, 0}, {1, 1}};
    /// Seconds from a change of focus to asking the portal for its pieces.
    static constexpr float WAIT_FOR_TRACK_REQUEST = 1;
    /// A frame area narrower or lower than this share of the view still frames the track this large.
    static constexpr float MinimumFrameShare = 0.2f;

    /// Built, wrong, number of pieces with the portal, and whether the change removed pieces.
    Event<bool, bool, int, bool> TrackStateChanged;
    /// Tag UID, revolutions a minute, miles an hour and whether the lap before was too fast to be true.
    Event<const std::string&, int, float, bool> LapStarted;
    /// Tag UID, seconds, miles an hour (at most 999), the revolutions at its start and the cheat flag.
    Event<const std::string&, float, float, int, bool> LapComplete;
    /// The rise in revolutions a minute.
    Event<int> PumpAction;
    Event<const std::string&> CarScanned;
    Event<> BoosterAttached;
    Event<> BoosterDetached;
    Event<> TrackPiecesAdded;
    Event<> TrackPiecesRemoved;
    Event<CarLapEvent&> LoopwayCarLapTelemetry;

    static inline const std::string SFX_FinishLineCrossed = "event:/Loopway/IR_Finish";
    static inline const std::string SFX_Redlining = "event:/Loopway/Red_Line";

private:
    /// Adds the time from its making to its end to the frame's logic.
    struct LogicTimer {
        explicit LogicTimer(LoopwayManagerBehaviour& manager);
        ~LogicTimer();
        LoopwayManagerBehaviour& manager;
        std::chrono::steady_clock::time_point began;
    };
    double _logicSeconds = 0;

    // Track display.
    void HardCalculateTrackInfo();
    void OnTrackChanged(const PieceConfigList& deltaBehind, const PieceConfigList& deltaFront);
    void OnLoopwayReset();
    void OnBoosterAttached();
    void OnBoosterDetached();
    void OnLoopwayTrackChangeTelemetry(TrackChangeEvent& telemetry);
    void OnLoopwayPieceConnected(const LoopwayPieceConfiguration& newPieceConnectedInfo, bool peiceRemoved,
                                 bool lastConnection);
    void OnLoopwayPieceDisconnected(LoopwayPieceBehaviour& piece);
    Ref<LoopwayPieceBehaviour> CreateTrackPiece(const ILoopwayPiece& piece, const LoopwayArray& array,
                                                Ref<SceneObject> parent, bool initialize);
    Ref<LoopwayPieceBehaviour> CreatePortal(Vec3 location, Quat rotation, Ref<SceneObject> parent);
    void ResetTrack();
    void UpdateCamera();
    void StopWrongPieces();
    void DestroyPiece(Ref<LoopwayPieceBehaviour> piece);
    /// Takes out and rebuilds one side from the first position that changed, so the model keeps the portal's order.
    bool ApplySide(const PieceConfigList& delta, LoopwayStreamType side, bool& removed);

    // Build guidance.
    void ShowExamplePieces();
    void PlaceNextPiecePreview(const ILoopwayPiece& designed, int index);
    void MarkWrongPieces();
    void PostDecisionRecord();

    // Laps.
    bool InLapMode() const;
    void OnCarOnPortal(const std::string& uid, int64_t apn, uint32_t timestamp);
    void OnCarOffPortal(const std::string& uid, uint32_t timestamp);
    void OnCarDriveBy(const std::string& uid, float measuredSpeed, int rpm, uint32_t timeStamp);
    void OnCarPassedFinish(uint32_t timeStamp);
    void OnLapCompleted(const std::string& CarUID, float Time, float Speed, int LaunchRev, bool CheatDetected);
    /// Counts a lap that ended in the limit, and gives its reported speed and cheat flag.
    std::pair<float, bool> CountLap(const std::string& CarUID, float lapTime, float length, int launchRev,
                                    bool finishLineUsed, bool report);
    void PlayAgilePortalEffect();
    void RemoveFromOrdered(const std::string& uid);
    static Routine CarNotScannedBeforeWithHandlers(std::function<void()> YesHandler, std::function<void()> NoHandler);

    // Scene set-up.
    Ref<Camera> viewCamera;
    std::shared_ptr<LoopwayDatabase> _database;
    GameMode _currentGameMode = GameMode::Campaign;
    Ref<LoopwayPieceBehaviour> _portal;
    Ref<SceneObject> _portalParent;
    Ref<SceneObject> _trackPieceParent;
    Ref<SceneObject> _completeTrackParent;
    Ref<SceneObject> _stadiumParent;
    Ref<LoopwayPortalOutput> _physicalPortalOutput;
    std::shared_ptr<LoopwayConfiguration> _designedConfiguration;
    LoopwayArray _expectedConfiguration;
    LoopwayArray _currentPieces;
    /// Start-up went through: without a database or a bridge the manager stays inert.
    bool _started = false;
    std::vector<Ref<LoopwayPieceBehaviour>> _currentIncorrectPieces;
    Ref<LoopwayPieceBehaviour> _currentPreviewPiece;
    std::optional<LoopwayArray> _completeTrack;
    bool _dynamicCameraEnabled = true;
    Quat _originalDynamicCameraRotation{1, 0, 0, 0};
    std::vector<Ref<LoopwayPieceBehaviour>> _piecesAnimatingIn;
    std::vector<Ref<LoopwayPieceBehaviour>> _piecesAnimatingOut;
    Ref<LoopwayWorldBehaviour> _loopwayWorldBehaviour;
    Ref<Loopway::AgileWorldBehaviour> _agileWorldBehaviour;
    std::unique_ptr<AssetManagerContext> assetManagerContext;

    // Figures.
    float _trackLengthTotal = 0;
    int _trackNumJumpsTotal = 0;
    int _trackNumLoopsTotal = 0;
    bool _trackIsUsingFinish = false;
    float _trackLengthToFinish = 0;
    int _trackNumJumpsToFinish = 0;
    int _trackNumLoopsToFinish = 0;
    bool _trackHasChicane = false;
    bool _trackIsLooped = false;

    // Build guidance.
    bool _requireEndPiece = false;
    RoutineHandle _attachEndPieceRoutine;
    /// The cap slid onto a finished point-to-point track.
    Ref<LoopwayPieceBehaviour> _endCap;
    /// The example piece that the next-piece preview stands in for.
    std::optional<int> _previewExampleIndex;
    static constexpr int TELEMETRY_CHARACTERS_PER_PIECE = 2;
    static constexpr int TELEMETRY_RESERVE_PIECES = 32;
    bool _isTrackFinished = false;
    std::string telemetryExpectedSetupBuilder;
    std::shared_ptr<TrackChangeEvent> _mostRecentTelemetryEvent;

    // Laps.
    std::map<std::string, CarLapData> _carsDoingLaps;
    std::vector<std::string> _carsDoingLapsOrdered;
    std::string _carOnPortalUID;
    /// Seconds.
    float _trackTimeLimit = 100;
    int _currentPumpRPM = 0;
    bool _increasingRPM = false;
    std::shared_ptr<AudioManagerSound> _redlineLoop;
    bool lastFrameRedlining = false;
    std::set<std::string> _trackConfigs;
    Ref<SceneObject> _previewCar;
};

/// The campaign world's celebration when a designed track is complete.
class LoopwayWorldBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void PlayCelebrationAnimations();

private:
    std::vector<Ref<Animator>> _celebrationAnimators;
};

} // namespace Loopway
