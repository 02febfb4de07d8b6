/*
 * Turns events of a session into rows for the platform's analytics collector. Init creates the
 * session id and rebuilds one reusable record per table; a Post method fills the columns of its
 * record and passes it to UpdateCoreTelemetryAndPost, which numbers it and forwards it if the
 * manager and the collector are ready. Update requests an upload at fixed intervals. The tracker
 * further down keeps the state of the current game and round and reports through a manager pointer
 * it doesn't own. Init has to run before posts can leave, since it writes the shared columns and
 * opens the gate.
 */
#include "pylex/analytics/pylex_analytics_manager.h"

#include "app/core/build_info.h"
#include "app/performance/performance_tracker.h"
#include "platform/analytics_collector.h"
#include "platform/device.h"
#include "platform/files.h"

namespace Pylex {

namespace {

// The collector's columns are text, so each alternative of FieldValue becomes a string: true gives
// "true", the integer 7 gives "7". A type added to FieldValue must be one fmt can format, or get
// its own branch here.
std::string Text(const PylexAnalyticsManager::FieldValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>)
                return held;
            else if constexpr (std::same_as<T, bool>)
                return held ? "true" : "false";
            else
                return fmt::format("{}", held);
        },
        value);
}

// Without a device service this yields a default SystemInfo, so callers can read the fields
// without a check and the session record still goes through.
Platform::SystemInfo DeviceInfo() {
    const auto* device = FindService<Platform::Device>();
    return device ? device->Info() : Platform::SystemInfo{};
}

} // namespace

// Links each table name to its record through a member pointer, which lets InitEvents and RecordOf
// walk all kinds in one loop. A new record member needs a row here: without it the record never
// gets its ids or the "eventname" column that posting reads back.
const PylexAnalyticsManager::EventRecord PylexAnalyticsManager::Events[] = {
    {"sessionstart", &PylexAnalyticsManager::_sessionStartEvent},
    {"portalconnected", &PylexAnalyticsManager::_portalConnectedEvent},
    {"portaldisconnected", &PylexAnalyticsManager::_portalDisconnectedEvent},
    {"gameenter", &PylexAnalyticsManager::_gameEnterEvent},
    {"gameexit", &PylexAnalyticsManager::_gameExitEvent},
    {"gameroundstart", &PylexAnalyticsManager::_gameRoundStartEvent},
    {"gameroundend", &PylexAnalyticsManager::_gameRoundEndEvent},
    {"appload", &PylexAnalyticsManager::_appLoadEvent},
    {"carscanned", &PylexAnalyticsManager::_carScannedEvent},
    {"cardriveby", &PylexAnalyticsManager::_carDriveByEvent},
    {"settingsupdated", &PylexAnalyticsManager::_settingsUpdatedEvent},
    {"weblink", &PylexAnalyticsManager::_webLinkEvent},
    {"loopwaychanged", &PylexAnalyticsManager::_loopwayChangedEvent},
    {"boosterattached", &PylexAnalyticsManager::_boosterAttachedEvent},
    {"portalfirmwareupdate", &PylexAnalyticsManager::_portalFirmwareUpdateEvent},
    {"ftueprogress", &PylexAnalyticsManager::_ftueProgressEvent},
    {"permissions", &PylexAnalyticsManager::_permissionsEvent},
    {"bootupgamedata", &PylexAnalyticsManager::_bootupGameDataEvent},
};

// Begins a new session each time it is called: fresh id, numbering from zero, and records without
// columns from an earlier session. The collector is optional, and _inited is set either way, so
// records can be filled and inspected without one.
void PylexAnalyticsManager::Init(const std::string& installationId) {
    const Platform::SystemInfo info = DeviceInfo();
    const auto* app = FindService<Platform::AppInfo>();
    _deviceOs = info.operatingSystem;
    _deviceBuildNumber = std::to_string(BuildInfo::BuildNumber);
    _appVersion = app ? app->version : std::string();
    _installId = installationId;
    _sessionId = Random::NewGuid();
    _sessionEventOrder = 0;
    _dispatchTimer = 0;
    // Must follow the assignments of _installId and _sessionId, because the records take copies of
    // both.
    InitEvents();
    if (auto* collector = FindService<Platform::AnalyticsCollector>(); collector && _collectorInitialised) {
        collector->StartGlobalSession();
        // Turns logging off at every start, so a wish to log has to be passed to EnableLogging
        // after Init.
        collector->EnableLogging(false);
    }
    _inited = true;
}

void PylexAnalyticsManager::DeInit() {
    // Closes the gate before the collector's session ends. Later posts still fill and number their
    // records but are no longer forwarded; the session id and the last records stay readable.
    _inited = false;
    if (auto* collector = FindService<Platform::AnalyticsCollector>(); collector && _collectorInitialised)
        collector->EndGlobalSession();
}

void PylexAnalyticsManager::EnableLogging(bool enabled) {
    if (auto* collector = FindService<Platform::AnalyticsCollector>(); collector && _collectorInitialised)
        collector->EnableLogging(enabled);
}

// Builds the columns that stay the same for the whole session. The time and the order number
// change with each post and are added there.
PylexAnalyticsManager::Record PylexAnalyticsManager::CreateEventWithFixedCoreData(std::string_view table) const {
    Record record;
    record["installid"] = _installId;
    record["sessionid"] = _sessionId;
    record["eventname"] = std::string(table);
    return record;
}

void PylexAnalyticsManager::InitEvents() {
    // Assigns a whole new record, which also clears the columns filled by earlier posts.
    for (const EventRecord& event : Events)
        this->*event.record = CreateEventWithFixedCoreData(event.table);
}

// Returns a reference to the live record, so the next post of the same kind changes what the
// caller sees; copy it to keep a snapshot. Names must match a table exactly, and an unknown one
// throws std::out_of_range.
const PylexAnalyticsManager::Record& PylexAnalyticsManager::RecordOf(std::string_view table) const {
    for (const EventRecord& event : Events) {
        if (event.table == table)
            return this->*event.record;
    }
    throw std::out_of_range(fmt::format("No analytics table {}", table));
}

// Common end of every post. Stamping comes before the readiness check on purpose of order: a
// record held back still gets its time and uses up a number.
void PylexAnalyticsManager::UpdateCoreTelemetryAndPost(Record& record) {
    // Milliseconds cut down to whole seconds: 5999 ms is stored as 5.
    record["unixtime"] = static_cast<int32_t>(ToUnixMilliseconds(Time::UtcNow()) / 1000);
    // Stored before counting up, so the first record of a session has number 0. After two posts
    // the records carry 0 and 1, and SessionEventOrder() returns 2.
    record["sessioneventorder"] = static_cast<int32_t>(_sessionEventOrder);
    ++_sessionEventOrder;
    auto* collector = FindService<Platform::AnalyticsCollector>();
    if (!_inited || !_collectorInitialised || !collector)
        return;
    // Built anew for each post, as the record itself is overwritten by the next event of its kind.
    Platform::AnalyticsCollector::Columns columns;
    for (const auto& [name, value] : record)
        columns[name] = Text(value);
    // std::get throws if "eventname" holds anything but a std::string, so no Post method may store
    // another type under that key.
    collector->AddEvent(std::string(_databaseName), std::get<std::string>(record.at("eventname")), columns);
}

void PylexAnalyticsManager::Update(float dt) {
    auto* collector = FindService<Platform::AnalyticsCollector>();
    if (!_inited || !_collectorInitialised || !collector)
        return;
    // Time counts only while the collector is ready, so the first upload comes a full interval
    // after that point.
    _dispatchTimer += dt;
    if (_dispatchTimer >= _uploadIntervalSeconds) {
        // The callbacks capture `this`, so the manager must stay alive for as long as the
        // collector may call them.
        collector->UploadEvents(
            [this] { OnCollectorUploadSuccess(); },
            [this](const std::string& code, const std::string& detail) { OnCollectorUploadError(code, detail); });
        // Restarts from zero and doesn't carry the excess over: a frame that takes the timer from
        // 14.9 to 15.1 requests an upload, and the next wait is again 15 seconds. One long frame
        // therefore requests one upload, not several. The outcome of the upload has no influence
        // on the timer.
        _dispatchTimer = 0;
    }
}

void PylexAnalyticsManager::PostSessionStartEvent(int qualitySetting, int nativeWidth, int nativeHeight) {
    // Hardware details are read at the time of the post, while system, version and build number
    // come from the values stored by Init.
    const Platform::SystemInfo info = DeviceInfo();
    Record& record = _sessionStartEvent;
    record["os"] = _deviceOs;
    record["version"] = _appVersion;
    record["buildnumber"] = _deviceBuildNumber;
    record["systemlanguage"] = EnumName(info.language);
    record["devicemodel"] = info.deviceModel;
    // The casts here and in the other posts select the int32_t alternative of FieldValue
    // explicitly, whatever integer type the source has.
    record["systemmemory"] = static_cast<int32_t>(info.systemMemorySize);
    record["sandboxType"] = static_cast<int32_t>(info.sandboxType);
    record["cpuname"] = info.processorType;
    record["cpucorecount"] = static_cast<int32_t>(info.processorCount);
    record["gpudevicename"] = info.graphicsDeviceName;
    record["gpuvendor"] = info.graphicsDeviceVendor;
    record["gpuvendorid"] = static_cast<int32_t>(info.graphicsDeviceVendorID);
    record["gpudevicetype"] = info.graphicsDeviceType;
    record["gpudeviceversion"] = info.graphicsDeviceVersion;
    record["gpudeviceid"] = static_cast<int32_t>(info.graphicsDeviceID);
    record["gpumemory"] = static_cast<int32_t>(info.graphicsMemorySize);
    record["gpushaderlevel"] = static_cast<int32_t>(info.graphicsShaderLevel);
    record["gpumaxtexturesize"] = static_cast<int32_t>(info.maxTextureSize);
    record["qualitysettingapplied"] = static_cast<int32_t>(qualitySetting);
    record["nativeresolutionwidth"] = static_cast<int32_t>(nativeWidth);
    record["nativeresolutionheight"] = static_cast<int32_t>(nativeHeight);
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostPortalConnectedEvent(const std::optional<std::string>& uid) {
    // Without a uid nothing is posted and no order number is used.
    if (!uid)
        return;
    Record& record = _portalConnectedEvent;
    record["uid"] = *uid;
    UpdateCoreTelemetryAndPost(record);
}

// Has no columns of its own; the shared ones already say which session and when.
void PylexAnalyticsManager::PostPortalDisconnectedEvent() {
    UpdateCoreTelemetryAndPost(_portalDisconnectedEvent);
}

void PylexAnalyticsManager::PostGameEnterEvent(const std::string& gameName, const std::string& reason,
                                               const std::string& gameSessionId) {
    Record& record = _gameEnterEvent;
    record["gamename"] = gameName;
    record["reason"] = reason;
    // The tracker sends the same id with the enter, round and exit records of a game, which is
    // what ties these rows together.
    record["gamesessionuid"] = gameSessionId;
    UpdateCoreTelemetryAndPost(record);
}

// The tracker supplies totals for the whole game here, rounds included, along with the frame
// statistics gathered between StartGame and EndGame.
void PylexAnalyticsManager::PostGameExitEvent(const std::string& gameName, float timeInGame, int interactionCount,
                                              const std::string& gameSessionId, float percFramesUnder35ms,
                                              float averageFrameMs, int hitchCountOver300ms) {
    Record& record = _gameExitEvent;
    record["gamename"] = gameName;
    record["timeingameseconds"] = timeInGame;
    record["interactioncount"] = static_cast<int32_t>(interactionCount);
    record["gamesessionuid"] = gameSessionId;
    record["percframesunder35ms"] = percFramesUnder35ms;
    record["averageframedurationms"] = averageFrameMs;
    record["hitchcountover300ms"] = static_cast<int32_t>(hitchCountOver300ms);
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostGameRoundStartEvent(const std::string& gameSessionId) {
    Record& record = _gameRoundStartEvent;
    record["gamesessionuid"] = gameSessionId;
    UpdateCoreTelemetryAndPost(record);
}

// The two times show how long a round ran on untouched: 60 seconds in total with the last
// interaction at 42 means 18 idle seconds.
void PylexAnalyticsManager::PostGameRoundEndEvent(float timeInRound, float timeInRoundAtLastInteraction,
                                                  int interactionCount, const std::string& gameSessionId) {
    Record& record = _gameRoundEndEvent;
    record["timeinroundseconds"] = timeInRound;
    record["timeinroundlastinteractionseconds"] = timeInRoundAtLastInteraction;
    record["interactioncount"] = static_cast<int32_t>(interactionCount);
    record["gamesessionuid"] = gameSessionId;
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostAppLoadEvent(float seconds) {
    Record& record = _appLoadEvent;
    record["timetofirstinteractable"] = seconds;
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostCarScannedEvent(int64_t apn, const std::optional<std::string>& qelvo, bool supported,
                                                bool storedLocally, bool licensed,
                                                const std::optional<std::string>& gameSessionId) {
    // Both values must be present, or the scan is dropped without using an order number. Only
    // presence is tested: an empty string still posts.
    if (!qelvo || !gameSessionId)
        return;
    Record& record = _carScannedEvent;
    // Stays 64 bits wide, unlike the counts, which are stored as int32_t.
    record["apn"] = apn;
    record["qelvo"] = *qelvo;
    record["supported"] = supported;
    record["storedlocally"] = storedLocally;
    record["islicensed"] = licensed;
    record["gamesessionuid"] = *gameSessionId;
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostCarDriveByEvent(int64_t apn, const std::optional<std::string>& qelvo, float speed,
                                                const std::optional<std::string>& gameSessionId) {
    // Same condition as for a scan: no row without both optional values.
    if (!qelvo || !gameSessionId)
        return;
    Record& record = _carDriveByEvent;
    record["apn"] = apn;
    record["qelvo"] = *qelvo;
    record["speed"] = speed;
    record["gamesessionuid"] = *gameSessionId;
    UpdateCoreTelemetryAndPost(record);
}

// Writes both states even if they are equal, so a row doesn't by itself mean that a setting
// changed.
void PylexAnalyticsManager::PostSettingsUpdatedEvent(const std::string& languageOnEnter,
                                                     const std::string& languageOnExit, bool mutedOnEnter,
                                                     bool mutedOnExit) {
    Record& record = _settingsUpdatedEvent;
    record["languageonenter"] = languageOnEnter;
    record["languageonexit"] = languageOnExit;
    record["muteaudioonenter"] = mutedOnEnter;
    record["muteaudioonexit"] = mutedOnExit;
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostWebLinkEvent(const std::string& name, const std::string& url) {
    Record& record = _webLinkEvent;
    record["name"] = name;
    record["url"] = url;
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostLoopwayChangedEvent(int trackPieceCount) {
    Record& record = _loopwayChangedEvent;
    record["trackpiececount"] = static_cast<int32_t>(trackPieceCount);
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostBoosterAttachedEvent() {
    UpdateCoreTelemetryAndPost(_boosterAttachedEvent);
}

void PylexAnalyticsManager::PostPortalFirmwareUpdateEvent(const std::string& previousVersion,
                                                          const std::string& updatedVersion, float seconds,
                                                          int errorCode) {
    Record& record = _portalFirmwareUpdateEvent;
    record["previousfirmwareversion"] = previousVersion;
    record["updatedfirmwareversion"] = updatedVersion;
    record["timetoupdateseconds"] = seconds;
    // Passed on as a number for any outcome; this method doesn't tell success from failure.
    record["errorcode"] = static_cast<int32_t>(errorCode);
    UpdateCoreTelemetryAndPost(record);
}

// Each step overwrites the name of the one before, so RecordOf("ftueprogress") shows only the
// latest step, while each post builds its own row.
void PylexAnalyticsManager::PostFTUEProgressEvent(const std::string& name) {
    Record& record = _ftueProgressEvent;
    record["name"] = name;
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostPermissionsEvent(const std::string& type, int result) {
    Record& record = _permissionsEvent;
    record["type"] = type;
    record["result"] = static_cast<int32_t>(result);
    UpdateCoreTelemetryAndPost(record);
}

void PylexAnalyticsManager::PostBootupGameDataEvent(float seconds, int result) {
    Record& record = _bootupGameDataEvent;
    record["timetodownloadseconds"] = seconds;
    record["result"] = static_cast<int32_t>(result);
    UpdateCoreTelemetryAndPost(record);
}

// Defined here and not in the header because unique_ptr needs the full PerformanceTracker type to
// destroy it, and the header only declares that type.
PylexTelemetryTracker::PylexTelemetryTracker() = default;
PylexTelemetryTracker::~PylexTelemetryTracker() = default;

// `analytics` is borrowed and may be null: the state is then still tracked but nothing is posted.
// It has to stay valid until DeInit drops it.
void PylexTelemetryTracker::Init(PylexAnalyticsManager* analytics, SceneObject& root) {
    _analyticsManager = analytics;
    _performanceTracker = std::make_unique<Performance::PerformanceTracker>(root);
}

// Drops an open game or round without posting its end. A caller who wants those records must call
// EndGame first, while the manager pointer is still set.
void PylexTelemetryTracker::DeInit() {
    if (_performanceTracker)
        _performanceTracker->StopTracking();
    _gameRoundEntered = false;
    // Clearing the last sent count too lets a track of the same size be reported again after the
    // next Init.
    _loopwayPieceCount = _lastLoopwayPieceSentCount = 0;
    _timeSinceLoopwayPieceCountChanged = 0;
    _gameEntered = false;
    _analyticsManager = nullptr;
    _performanceTracker.reset();
}

void PylexTelemetryTracker::StartGame(const std::string& name, const std::string& reason) {
    // A second start is ignored while a game is open, so moving from one game to another takes an
    // EndGame in between. Otherwise the old name, id and totals stay in use.
    if (_gameEntered)
        return;
    _gameName = name;
    _gameEntered = true;
    _gameSessionGuid = Random::NewGuid();
    _gameTime = 0;
    _gameInteractions = 0;
    if (_analyticsManager)
        _analyticsManager->PostGameEnterEvent(name, reason, *_gameSessionGuid);
    if (_performanceTracker)
        _performanceTracker->StartTracking(false);
}

void PylexTelemetryTracker::StartGameRound() {
    // Rounds exist only inside a game and don't nest; a repeated start leaves the running round
    // and its counters alone.
    if (!_gameEntered || _gameRoundEntered)
        return;
    _gameRoundEntered = true;
    _gameRoundTime = _gameRoundLastInteractionTime = 0;
    _gameRoundInteractions = 0;
    if (_analyticsManager)
        _analyticsManager->PostGameRoundStartEvent(GameSessionGuid());
}

void PylexTelemetryTracker::EndGameRound() {
    // Does nothing without an open round, which lets EndGame call it unconditionally.
    if (!_gameEntered || !_gameRoundEntered)
        return;
    if (_analyticsManager)
        _analyticsManager->PostGameRoundEndEvent(_gameRoundTime, _gameRoundLastInteractionTime, _gameRoundInteractions,
                                                 GameSessionGuid());
    _gameRoundEntered = false;
}

void PylexTelemetryTracker::EndGame() {
    if (!_gameEntered)
        return;
    // Must come while _gameEntered is still true, since EndGameRound returns early and
    // GameSessionGuid() gives an empty string once it is false. It also puts the round end before
    // the game exit in the session order.
    EndGameRound();
    // Stays at its defaults when there is no performance tracker, and the exit record is posted
    // all the same.
    Performance::Summary summary;
    if (_performanceTracker) {
        _performanceTracker->StopTracking();
        summary = _performanceTracker->GetSummary();
    }
    if (_analyticsManager)
        _analyticsManager->PostGameExitEvent(_gameName, _gameTime, _gameInteractions, GameSessionGuid(),
                                             summary.percFramesUnder35_0Ms, summary.averageWholeFrameDurationMs,
                                             summary.hitchesOver300_0ms);
    // Cleared only after the exit record has picked up the session id.
    _gameEntered = false;
    _gameSessionGuid.reset();
}

// An interaction during a round counts for both totals: two before the round and three in it give
// 5 for the game and 3 for the round. Outside a game and a round it counts for nothing.
void PylexTelemetryTracker::IncrementInteractions() {
    if (_gameEntered)
        ++_gameInteractions;
    if (_gameRoundEntered) {
        // Takes the round time as summed up by Update so far. A round without interactions reports
        // 0.
        _gameRoundLastInteractionTime = _gameRoundTime;
        ++_gameRoundInteractions;
    }
}

void PylexTelemetryTracker::Update(float dt) {
    if (_gameEntered)
        _gameTime += dt;
    if (_gameRoundEntered)
        _gameRoundTime += dt;
    if (_performanceTracker)
        _performanceTracker->Update();
    // Runs whether or not a game is open, so track changes between games are reported as well.
    _timeSinceLoopwayPieceCountChanged += dt;
    if (_timeSinceLoopwayPieceCountChanged >= SendLoopwayTelemetryAfterNoChangeSeconds) {
        // An empty track is not reported, nor is a size equal to the last one sent. Going from 4
        // pieces to 6 and back to 4 before the wait is over sends nothing new.
        if (_loopwayPieceCount > 0 && _loopwayPieceCount != _lastLoopwayPieceSentCount) {
            if (_analyticsManager)
                _analyticsManager->PostLoopwayChangedEvent(_loopwayPieceCount);
            // Marked as sent even when there is no manager to post it.
            _lastLoopwayPieceSentCount = _loopwayPieceCount;
        }
        _timeSinceLoopwayPieceCountChanged = 0;
    }
}

// Any call restarts the wait, even one that leaves the total unchanged, so a report needs five
// seconds without calls. With 3 pieces behind and 5 ahead, the count is 8.
void PylexTelemetryTracker::LoopwayChanged(int behind, int ahead) {
    _loopwayPieceCount = behind + ahead;
    _timeSinceLoopwayPieceCountChanged = 0;
}

} // namespace Pylex
