/*
 * Splits a game mode into public calls made from outside and protected hooks that a concrete mode
 * overrides. Services come in through `Init`, are held here and reach the concrete mode through
 * getters; the garage, for one, casts `Behaviour()` to its own type in `OnInit`. The run's state
 * is private, so a mode reads it through getters and alters it through members such as
 * `BeginFinish`, `QueueCarToLoad` and `ResetIdleTimer`.
 */
#pragma once

#include "pylex/audio/pylex_audio_blend.h"
#include "pylex/core/pylex_portal_state.h"
#include "pylex/core/pylex_sub_scene.h"
#include "pylex/modes/pylex_friendly_random_selection.h"

#include <deque>

namespace Nimbra {
class DynamicAssetManager;
}

namespace Pylex {

// Forward declarations are enough because the header names these types only as pointers; a source
// file that calls into one must include its header, as the garage does for the analytics manager
// and the car records.
class PylexAnalyticsManager;
class PylexCarLoader;
class PylexCarRecords;
class PylexHardwareBackButton;
class PylexSaveGame;
class PylexTelemetryTracker;
class PylexVOManager;

/// The editor's data of a game mode, on its sub-scene's root: its three sources and its music.
class PylexGameModeBehaviour : public Component {
public:
    struct MusicData {
        // The strings are the keys of the bound data, so renaming one breaks its link to existing
        // data while renaming a member does not.
        void Bind(Fields& fields) {
            fields.Required("Intro", Intro);
            fields.Required("Main", Main);
            fields.Required("Ending", Ending);
        }

        std::shared_ptr<AudioClip> Intro;
        std::shared_ptr<AudioClip> Main;
        std::shared_ptr<AudioClip> Ending;
    };

    void Bind(Fields& fields) override;

    Ref<AudioSource> VoAudioSource() const { return _voAudioSource; }
    Ref<AudioSource> SfxAudioSource() const { return _sfxAudioSource; }
    Ref<AudioSource> MusicAudioSource() const { return _musicAudioSource; }
    const std::vector<MusicData>& MusicDataList() const { return _musicDataList; }

private:
    Ref<AudioSource> _voAudioSource;
    Ref<AudioSource> _sfxAudioSource;
    Ref<AudioSource> _musicAudioSource;
    std::vector<MusicData> _musicDataList;
};

/// What the garage, the race and the dino battle share: the experience's services, the life cycle, the gate that
/// lets portal events through only while the mode runs, cars loaded one at a time, the idle timer, the countdown to
/// the notice that the mode is ready to be finished, and the mode's music.
class PylexGameMode : public Object {
public:
    PylexGameMode();
    ~PylexGameMode() override;

    void Init(PylexSubScene* subScene, PylexCarRecords* carRecords, PylexCarLoader* carLoader,
              PylexReadablePortalState* readablePortalState, PylexSaveGame* saveGame, PylexVOManager* voManager,
              PylexAnalyticsManager* analyticsManager, PylexTelemetryTracker* telemetryTracker,
              PylexHardwareBackButton* hardwareBackButton, Ref<DynamicAssetManager> dynamicAssetManager);
    void Init(PylexCarRecords* carRecords, PylexCarLoader* carLoader, PylexReadablePortalState* readablePortalState,
              PylexSaveGame* saveGame, PylexVOManager* voManager, PylexAnalyticsManager* analyticsManager,
              PylexTelemetryTracker* telemetryTracker, PylexHardwareBackButton* hardwareBackButton,
              Ref<DynamicAssetManager> dynamicAssetManager);
    void DeInit();
    void Start(const std::string& reason);
    void Finish();
    /// Every frame, active or not; only `dt` is used.
    void Update(float dt, float unscaledDt);
    // Goes straight to the hook without asking `PassesPortalEvents`, so a mode must itself cope
    // with a press at an awkward moment; in the garage `TryRequestHub` refuses it during a hub
    // change.
    void HomeButtonPressed() { OnHomeButtonPressed(); }

    void CarOnPortal(PylexCarEvent car);
    void CarOffPortal();
    void CarDriveBy(PylexCarEvent car);
    void InfraredGateABlocked();
    void InfraredGateAUnblocked();
    void InfraredGateBBlocked();
    void InfraredGateBUnblocked();

    virtual std::string GetGameName() const = 0;
    // A mode that overrides this replaces the finishing test altogether; the garage answers from
    // its active and requested hubs instead.
    virtual bool ShouldHomeButtonBeActive() const { return !_finishing; }
    virtual void OnAppPauseChanged(bool /*paused*/) {}
    virtual void OnAppFocusChanged(bool /*hasFocus*/) {}

    PylexSubScene* SubScene() const { return _subScene; }
    Ref<PylexGameModeBehaviour> Behaviour() const { return _behaviour; }
    PylexCarLoader* CarLoader() const { return _carLoader; }
    PylexCarRecords* CarRecords() const { return _carRecords; }
    PylexReadablePortalState* ReadablePortalState() const { return _readablePortalState; }
    PylexAudioBlendList* ActiveMusicAudioBlendList() const { return _activeMusicAudioBlendList; }
    PylexSaveGame* SaveGame() const { return _saveGame; }
    PylexVOManager* VOManager() const { return _voManager; }
    PylexAnalyticsManager* AnalyticsManager() const { return _analyticsManager; }
    PylexTelemetryTracker* TelemetryTracker() const { return _telemetryTracker; }
    PylexHardwareBackButton* HardwareBackButton() const { return _hardwareBackButton; }
    Ref<DynamicAssetManager> DynamicAssetManager() const { return _dynamicAssetManager; }
    bool IsActive() const { return _isActive; }
    bool HasFocus() const { return _hasFocus; }
    /// A change calls `OnFocusChanged`.
    void SetHasFocus(bool hasFocus);
    bool CarLoading() const { return _carLoading; }
    int CarLoadedCount() const { return _carLoadedCount; }
    float IdleTimer() const { return _idleTimer; }
    bool Finishing() const { return _finishing; }
    // The garage takes 1, read inside `OnStart`, as the first run, so the count must already
    // include the start in progress when that hook is called.
    int StartCount() const { return _startCount; }
    bool ReadyToHideLoadingScreen() const { return _readyToHideLoadingScreen; }

    /// Raised once a run, with the reason given to `BeginFinish`.
    std::function<void(const std::string&)> OnGameModeReadyToFinish = [](const std::string&) {};

protected:
    // The hooks are empty so that a mode overrides just what it needs. The garage's overrides do
    // not call these base versions, so work added here would not run for it.
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnStart(const std::string& /*reason*/) {}
    virtual void OnBeginFinish() {}
    virtual void OnFinished() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnReset() {}
    virtual void OnCarOnPortal(PylexCarEvent /*car*/) {}
    virtual void OnCarOffPortal() {}
    virtual void OnCarDriveBy(PylexCarEvent /*car*/) {}
    virtual void OnInfraredGateABlocked() {}
    virtual void OnInfraredGateAUnblocked() {}
    virtual void OnInfraredGateBBlocked() {}
    virtual void OnInfraredGateBUnblocked() {}
    virtual void OnCarLoaded(int64_t /*apn*/, Ref<SceneObject> /*car*/) {}
    virtual void OnHomeButtonPressed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

    /// No sooner than the given seconds, and not while a car is loading, the mode says it is ready to be finished.
    void BeginFinish(float minimumTimeToFinish, const std::string& reason);
    void QueueCarToLoad(int64_t apn);
    void ResetIdleTimer() { _idleTimer = 0; }
    void SetReadyToHideLoadingScreen(bool ready) { _readyToHideLoadingScreen = ready; }

private:
    // An active mode with `_finishing` set gives false, so events can stop while the mode is still
    // active and waiting to be finished.
    bool PassesPortalEvents() const { return _isActive && !_finishing; }
    void BuildMusic();
    void DropMusic();
    bool LoadQueuedCarAndDequeue();
    bool LoadCar(int64_t apn);
    void CarLoaded(int64_t apn, Ref<SceneObject> car);
    void NotifyReadyToFinish();
    void Reset();

    PylexSubScene* _subScene = nullptr;
    Ref<PylexGameModeBehaviour> _behaviour;
    PylexCarLoader* _carLoader = nullptr;
    PylexCarRecords* _carRecords = nullptr;
    PylexReadablePortalState* _readablePortalState = nullptr;
    PylexSaveGame* _saveGame = nullptr;
    PylexVOManager* _voManager = nullptr;
    PylexAnalyticsManager* _analyticsManager = nullptr;
    PylexTelemetryTracker* _telemetryTracker = nullptr;
    PylexHardwareBackButton* _hardwareBackButton = nullptr;
    Ref<Nimbra::DynamicAssetManager> _dynamicAssetManager;
    std::vector<std::unique_ptr<PylexAudioBlendList>> _musicAudioBlendListList;
    // Owns nothing: if it points at an entry of the list above, destroying that entry leaves it
    // dangling, so it has to be cleared along with the list.
    PylexAudioBlendList* _activeMusicAudioBlendList = nullptr;
    PylexFriendlyRandomSelection _musicRandomSelection;
    bool _isActive = false;
    bool _hasFocus = false;
    bool _carLoading = false;
    int _carLoadedCount = 0;
    // Holds numbers rather than cars; a deque lets requests join at one end and leave at the
    // other, so they can be served in the order they were made.
    std::deque<int64_t> _loadCarAPNQueue;
    float _idleTimer = 0;
    bool _finishing = false;
    std::string _finishingReason;
    // `Update` goes on running after the countdown has ended, so a flag is needed to keep the
    // notice to once a run.
    bool _notifiedReadyToFinish = false;
    float _finishingCountdownTimer = 0;
    bool _readyToHideLoadingScreen = false;
    int _startCount = 0;
};

} // namespace Pylex
