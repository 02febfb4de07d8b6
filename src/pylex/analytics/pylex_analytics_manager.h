#pragma once

#include "pylex/pylex.h"

#include <variant>

namespace Nimbra::Performance {
class PerformanceTracker;
}

namespace Pylex {

/// The experience's own analytics: one record for each kind of event, numbered within the session, for the database
/// "pylex_prod". Records reach the collector only once it has been set up for that database, which nothing here does.
class PylexAnalyticsManager {
public:
    using FieldValue = std::variant<std::string, int32_t, int64_t, float, bool>;
    using Record = OrderedMap<std::string, FieldValue>;

    static constexpr std::string_view _databaseName = "pylex_prod";
    static constexpr float _uploadIntervalSeconds = 15.0f;

    void Init(const std::string& installationId);
    void DeInit();
    void Update(float dt);
    void EnableLogging(bool enabled);

    void PostSessionStartEvent(int qualitySetting, int nativeWidth, int nativeHeight);
    void PostPortalConnectedEvent(const std::optional<std::string>& uid);
    void PostPortalDisconnectedEvent();
    void PostGameEnterEvent(const std::string& gameName, const std::string& reason, const std::string& gameSessionId);
    void PostGameExitEvent(const std::string& gameName, float timeInGame, int interactionCount,
                           const std::string& gameSessionId, float percFramesUnder35ms, float averageFrameMs,
                           int hitchCountOver300ms);
    void PostGameRoundStartEvent(const std::string& gameSessionId);
    void PostGameRoundEndEvent(float timeInRound, float timeInRoundAtLastInteraction, int interactionCount,
                               const std::string& gameSessionId);
    void PostAppLoadEvent(float seconds);
    void PostCarScannedEvent(int64_t apn, const std::optional<std::string>& qelvo, bool supported, bool storedLocally,
                             bool licensed, const std::optional<std::string>& gameSessionId);
    void PostCarDriveByEvent(int64_t apn, const std::optional<std::string>& qelvo, float speed,
                             const std::optional<std::string>& gameSessionId);
    void PostSettingsUpdatedEvent(const std::string& languageOnEnter, const std::string& languageOnExit,
                                  bool mutedOnEnter, bool mutedOnExit);
    void PostWebLinkEvent(const std::string& name, const std::string& url);
    void PostLoopwayChangedEvent(int trackPieceCount);
    void PostBoosterAttachedEvent();
    void PostPortalFirmwareUpdateEvent(const std::string& previousVersion, const std::string& updatedVersion,
                                       float seconds, int errorCode);
    void PostFTUEProgressEvent(const std::string& name);
    void PostPermissionsEvent(const std::string& type, int result);
    void PostBootupGameDataEvent(float seconds, int result);

    void OnCollectorUploadSuccess() {}
    void OnCollectorUploadError(const std::string&, const std::string&) {}

    /// The record of that table as last posted.
    const Record& RecordOf(std::string_view table) const;
    const std::string& SessionId() const { return _sessionId; }
    int SessionEventOrder() const { return _sessionEventOrder; }
    bool IsInited() const { return _inited; }

    /// Whether the collector was set up for this database; nothing in the experience sets it.
    bool _collectorInitialised = false;

private:
    /// Each table with the record that every post of its kind reuses.
    struct EventRecord {
        std::string_view table;
        Record PylexAnalyticsManager::* record;
    };
    static const EventRecord Events[];

    Record CreateEventWithFixedCoreData(std::string_view table) const;
    void InitEvents();
    void UpdateCoreTelemetryAndPost(Record& record);

    std::string _deviceOs;
    std::string _deviceBuildNumber;
    std::string _appVersion;
    bool _inited = false;
    std::string _installId;
    std::string _sessionId;
    int _sessionEventOrder = 0;
    float _dispatchTimer = 0;
    Record _sessionStartEvent, _portalConnectedEvent, _portalDisconnectedEvent, _gameEnterEvent, _gameExitEvent,
        _gameRoundStartEvent, _gameRoundEndEvent, _appLoadEvent, _carScannedEvent, _carDriveByEvent,
        _settingsUpdatedEvent, _webLinkEvent, _loopwayChangedEvent, _boosterAttachedEvent, _portalFirmwareUpdateEvent,
        _ftueProgressEvent, _permissionsEvent, _bootupGameDataEvent;
};

/// Turns the life of each game (a garage hub, the race, the dino battle) and its rounds into enter, exit and round
/// records, and reports the size of the track set once it has been stable for a while.
class PylexTelemetryTracker {
public:
    static constexpr float SendLoopwayTelemetryAfterNoChangeSeconds = 5.0f;

    PylexTelemetryTracker();
    ~PylexTelemetryTracker();

    void Init(PylexAnalyticsManager* analytics, SceneObject& root);
    void DeInit();

    void StartGame(const std::string& name, const std::string& reason);
    void StartGameRound();
    void EndGameRound();
    void EndGame();
    void IncrementInteractions();
    /// Unscaled frame time.
    void Update(float dt);
    void LoopwayChanged(int behind, int ahead);
    /// Empty when no game is entered.
    std::string GameSessionGuid() const { return _gameEntered ? _gameSessionGuid.value_or("") : ""; }
    bool GameEntered() const { return _gameEntered; }

private:
    PylexAnalyticsManager* _analyticsManager = nullptr;
    std::unique_ptr<Performance::PerformanceTracker> _performanceTracker;
    bool _gameEntered = false;
    std::string _gameName;
    std::optional<std::string> _gameSessionGuid;
    float _gameTime = 0;
    int _gameInteractions = 0;
    bool _gameRoundEntered = false;
    float _gameRoundTime = 0;
    float _gameRoundLastInteractionTime = 0;
    int _gameRoundInteractions = 0;
    int _loopwayPieceCount = 0;
    int _lastLoopwayPieceSentCount = 0;
    float _timeSinceLoopwayPieceCountChanged = 0;
};

} // namespace Pylex
