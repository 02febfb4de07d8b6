/*
 * Carries a game mode from Init through Start, Update and Finish to DeInit, and calls the On hooks
 * in which a derived mode does its work. Cars are loaded one at a time from a queue, and each
 * answer comes back through CarLoaded. Ending takes two steps: BeginFinish starts a countdown, and
 * Update reports through OnGameModeReadyToFinish when it has run out and no load is pending.
 * Finish itself is a separate call.
 */
#include "pylex/modes/pylex_game_mode.h"

#include "app/core/util.h"
#include "pylex/core/pylex_car_loader.h"

namespace Pylex {

void PylexGameModeBehaviour::Bind(Fields& fields) {
    fields.Optional("_voAudioSource", _voAudioSource);
    fields.Optional("_sfxAudioSource", _sfxAudioSource);
    fields.Optional("_musicAudioSource", _musicAudioSource);
    fields.Optional("_musicDataList", _musicDataList);
}
REGISTER_COMPONENT(PylexGameModeBehaviour);

PylexGameMode::PylexGameMode() = default;
PylexGameMode::~PylexGameMode() = default;

void PylexGameMode::Init(PylexSubScene* subScene, PylexCarRecords* carRecords, PylexCarLoader* carLoader,
                         PylexReadablePortalState* readablePortalState, PylexSaveGame* saveGame,
                         PylexVOManager* voManager, PylexAnalyticsManager* analyticsManager,
                         PylexTelemetryTracker* telemetryTracker, PylexHardwareBackButton* hardwareBackButton,
                         Ref<Nimbra::DynamicAssetManager> dynamicAssetManager) {
    _subScene = subScene;
    _subScene->SetActive(false);
    // The behaviour must be found before the other Init runs, as BuildMusic and OnInit use it.
    if (const Ref<SceneObject> root = _subScene->RootObject())
        _behaviour = root->GetComponent<PylexGameModeBehaviour>();
    Init(carRecords, carLoader, readablePortalState, saveGame, voManager, analyticsManager, telemetryTracker,
         hardwareBackButton, dynamicAssetManager);
}

void PylexGameMode::Init(PylexCarRecords* carRecords, PylexCarLoader* carLoader,
                         PylexReadablePortalState* readablePortalState, PylexSaveGame* saveGame,
                         PylexVOManager* voManager, PylexAnalyticsManager* analyticsManager,
                         PylexTelemetryTracker* telemetryTracker, PylexHardwareBackButton* hardwareBackButton,
                         Ref<Nimbra::DynamicAssetManager> dynamicAssetManager) {
    _carRecords = carRecords;
    _carLoader = carLoader;
    _readablePortalState = readablePortalState;
    _saveGame = saveGame;
    _voManager = voManager;
    _analyticsManager = analyticsManager;
    _telemetryTracker = telemetryTracker;
    _hardwareBackButton = hardwareBackButton;
    _dynamicAssetManager = dynamicAssetManager;
    _loadCarAPNQueue.clear();
    BuildMusic();
    OnInit();
}

// Makes one blend list per music entry, with its clips in the order intro, main, ending. The lists
// are appended, so DeInit must come between two calls of Init.
void PylexGameMode::BuildMusic() {
    if (!_behaviour || _behaviour->MusicDataList().empty())
        return;
    const Ref<AudioSource> output = _behaviour->MusicAudioSource();
    const auto& entries = _behaviour->MusicDataList();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto list = std::make_unique<PylexAudioBlendList>();
        list->Init(fmt::format("Music{}", i), &_behaviour->GetObject(),
                   {entries[i].Intro, entries[i].Main, entries[i].Ending}, output ? output->mixer : nullptr,
                   output ? output->outputAudioMixerGroup : std::string(), 5.0f);
        _musicAudioBlendListList.push_back(std::move(list));
    }
    _musicRandomSelection.Init(static_cast<int>(entries.size()) - 1);
}

void PylexGameMode::DropMusic() {
    for (const auto& list : _musicAudioBlendListList)
        list->DeInit();
    _musicAudioBlendListList.clear();
    // Points into the list just cleared without owning anything, so it must go too.
    _activeMusicAudioBlendList = nullptr;
    _musicRandomSelection.DeInit();
}

void PylexGameMode::DeInit() {
    // Comes first, while the behaviour and the managers can still be used by the derived mode.
    OnDeInit();
    DropMusic();
    _isActive = _carLoading = false;
    _loadCarAPNQueue.clear();
    _subScene = nullptr;
    _behaviour = {};
    _carLoader = nullptr;
    _carRecords = nullptr;
    _readablePortalState = nullptr;
    _saveGame = nullptr;
    _voManager = nullptr;
    _analyticsManager = nullptr;
    _telemetryTracker = nullptr;
}

// Ignored while the mode is active. Reset comes before OnStart, so whatever the hook sets, such as
// the loading screen flag, survives.
void PylexGameMode::Start(const std::string& reason) {
    if (_isActive)
        return;
    if (_subScene)
        _subScene->SetActive(true);
    Reset();
    if (!_musicAudioBlendListList.empty())
        _activeMusicAudioBlendList =
            _musicAudioBlendListList[static_cast<size_t>(_musicRandomSelection.SelectNext())].get();
    _isActive = true;
    ++_startCount;
    OnStart(reason);
}

// OnFinished still sees the active music and the counters; they are cleared after it. The mode
// counts as active until the end, so a Finish called from a hook would run again.
void PylexGameMode::Finish() {
    if (!_isActive)
        return;
    OnFinished();
    if (_activeMusicAudioBlendList)
        _activeMusicAudioBlendList->StopAndReset();
    _activeMusicAudioBlendList = nullptr;
    Reset();
    if (_subScene)
        _subScene->SetActive(false);
    _isActive = false;
}

void PylexGameMode::Reset() {
    OnReset();
    _carLoadedCount = 0;
    _carLoading = false;
    _idleTimer = 0;
    _finishing = false;
    _notifiedReadyToFinish = false;
    _finishingCountdownTimer = 0;
    _readyToHideLoadingScreen = false;
    _finishingReason.clear();
}

// Time and loading come before the derived mode's OnUpdate, so the hook sees the current idle
// time. A BeginFinish made in OnUpdate starts counting down at the next update.
void PylexGameMode::Update(float dt, float) {
    _idleTimer += dt;
    LoadQueuedCarAndDequeue();
    if (_finishing) {
        _finishingCountdownTimer -= dt;
        // A minimum of 2 seconds with steps of 0.25 is used up at the eighth update. A load still
        // running delays the report further, and the flag keeps it from being repeated.
        if (_finishingCountdownTimer <= 0 && !_carLoading && !_notifiedReadyToFinish)
            NotifyReadyToFinish();
    }
    if (_activeMusicAudioBlendList)
        _activeMusicAudioBlendList->Update(dt);
    OnUpdate(dt);
}

void PylexGameMode::NotifyReadyToFinish() {
    _notifiedReadyToFinish = true;
    OnGameModeReadyToFinish(_finishingReason);
}

// The hook hears of changes, not of repeated values.
void PylexGameMode::SetHasFocus(bool hasFocus) {
    if (hasFocus == _hasFocus)
        return;
    _hasFocus = hasFocus;
    OnFocusChanged(hasFocus);
}

void PylexGameMode::CarOnPortal(PylexCarEvent car) {
    if (PassesPortalEvents())
        OnCarOnPortal(std::move(car));
}

void PylexGameMode::CarOffPortal() {
    if (PassesPortalEvents())
        OnCarOffPortal();
}

void PylexGameMode::CarDriveBy(PylexCarEvent car) {
    if (PassesPortalEvents())
        OnCarDriveBy(std::move(car));
}

void PylexGameMode::InfraredGateABlocked() {
    if (PassesPortalEvents())
        OnInfraredGateABlocked();
}

void PylexGameMode::InfraredGateAUnblocked() {
    if (PassesPortalEvents())
        OnInfraredGateAUnblocked();
}

void PylexGameMode::InfraredGateBBlocked() {
    if (PassesPortalEvents())
        OnInfraredGateBBlocked();
}

void PylexGameMode::InfraredGateBUnblocked() {
    if (PassesPortalEvents())
        OnInfraredGateBUnblocked();
}

// The first call wins: later ones change neither reason nor time. Queued cars are dropped, but a
// load already requested still answers.
void PylexGameMode::BeginFinish(float minimumTimeToFinish, const std::string& reason) {
    if (_finishing)
        return;
    _finishingCountdownTimer = minimumTimeToFinish;
    _loadCarAPNQueue.clear();
    _finishingReason = reason;
    // Set before the hook, so that a BeginFinish or QueueCarToLoad made inside it is ignored.
    _finishing = true;
    OnBeginFinish();
}

// Starts the load at once if none is running; otherwise the car waits its turn. The same car may
// be queued more than once.
void PylexGameMode::QueueCarToLoad(int64_t apn) {
    if (_finishing)
        return;
    _loadCarAPNQueue.push_back(apn);
    LoadQueuedCarAndDequeue();
}

bool PylexGameMode::LoadQueuedCarAndDequeue() {
    if (_loadCarAPNQueue.empty() || _carLoading)
        return false;
    const int64_t apn = _loadCarAPNQueue.front();
    // The entry is gone even if LoadCar then refuses for want of a loader.
    _loadCarAPNQueue.pop_front();
    return LoadCar(apn);
}

bool PylexGameMode::LoadCar(int64_t apn) {
    if (_carLoading || !_carLoader)
        return false;
    // Set before the request: an answer given during the call clears it again, and setting it
    // afterwards would block further loads.
    _carLoading = true;
    // The reference to the mode is tested when the answer comes; if the mode is gone, the car is
    // destroyed, as nothing else would take it.
    _carLoader->RequestLoadCar(apn, [self = Ref<PylexGameMode>(this)](int64_t loaded, Ref<SceneObject> car) {
        if (self)
            self->CarLoaded(loaded, car);
        else if (car)
            Destroy(car);
    });
    return true;
}

void PylexGameMode::CarLoaded(int64_t apn, Ref<SceneObject> car) {
    // Moves the car to the sub-scene's layer before the hook can show it; a layer of 0 leaves the
    // car as it is.
    if (_subScene && _subScene->RenderLayer() > 0 && car)
        Util::SetObjectAndChildrensLayer(*car, _subScene->RenderLayer());
    // Cleared and counted before the hook, which may then queue another car and finds its own car
    // in the count.
    _carLoading = false;
    ++_carLoadedCount;
    // The mode was finished while the car was loading.
    if (!_isActive) {
        if (car)
            Destroy(car);
        return;
    }
    OnCarLoaded(apn, car);
    // Starts the next load without waiting for Update; does nothing if the hook has already
    // started one.
    LoadQueuedCarAndDequeue();
}

} // namespace Pylex
