/*
 * Runs the boot-up screen: the view wraps the bound widgets and turns button clicks into events,
 * and the controller creates the panels, opens the first one for the requested flow and leads the
 * way back to the garage. OnInitView must copy the services from the transition data before it
 * creates panels, because each panel receives them at creation. Update then ticks the panel
 * manager and the music until a return is requested. Leaving waits for the last panel to go and
 * for the shaders to be warm. OnDeactivationEnd takes the panels down before it drops the
 * services.
 */
#include "pylex/ui/pylex_bootup_flow.h"

#include "content/cms/dynamic_asset_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "pylex/audio/pylex_audio_blend.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_game.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/core/pylex_sub_scene.h"
#include "pylex/ui/pylex_bootup_flow_panels.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "pylex/ui/pylex_ui_utils.h"

namespace Pylex {

// Only Id is required, since it is the key TryGetFTUESlateData searches by; a slate may leave out
// its sprite, voice-over or caption.
void PylexBootupFlowScreenViewBehaviour::FTUESlateData::Bind(Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("Sprite", Sprite);
    fields.Optional("SpriteRotation", SpriteRotation);
    fields.Optional("VOId", VOId);
    fields.Optional("CaptionLocId", CaptionLocId);
}

// The strings are the field names used by the screen's data, including spellings such as
// _updateInProgresFillBarBehaviour, so renaming one here means renaming it there too. The setters
// below dereference required widgets without a test, so a field made optional needs a null check
// wherever it is used.
void PylexBootupFlowScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_screenPanelDataList", _screenPanelDataList);
    fields.Required("_needsUpdateContinueButtonText", _needsUpdateContinueButtonText);
    fields.Required("_needsUpdateUpdateButton", _needsUpdateUpdateButton);
    fields.Required("_updateInProgresFillBarBehaviour", _updateInProgresFillBarBehaviour);
    fields.Required("_updateFailedRetryButton", _updateFailedRetryButton);
    fields.Required("_volumeContinueButton", _volumeContinueButton);
    fields.Required("_checkGameDataContinueButton", _checkGameDataContinueButton);
    fields.Optional("_startGameDataText", _startGameDataText);
    fields.Required("_startGameDataContinueButtonText", _startGameDataContinueButtonText);
    fields.Required("_startGameDataContinueButton", _startGameDataContinueButton);
    fields.Required("_failedGameDataContinueButton", _failedGameDataContinueButton);
    fields.Required("_downloadingGameDataFillBarBehaviour", _downloadingGameDataFillBarBehaviour);
    fields.Required("_checkingGameDataSpinnerRectTransform", _checkingGameDataSpinnerRectTransform);
    fields.Required("_skipConnectPortalButton", _skipConnectPortalButton);
    fields.Required("_skipUpdatePortalButton", _skipUpdatePortalButton);
    fields.Required("_skipScanButton", _skipScanButton);
    fields.Required("_skipCheckGameDataButton", _skipCheckGameDataButton);
    fields.Required("_skipStartGameDataButton", _skipStartGameDataButton);
    fields.Optional("_musicAudioClip", _musicAudioClip);
    fields.Required("_ftueSlateData", _ftueSlateData);
    fields.Required("_ftueImage", _ftueImage);
    fields.Required("_ftueButton", _ftueButton);
    fields.Required("_ftueLocaliseTextBehaviour", _ftueLocaliseTextBehaviour);
    fields.Optional("_ftueCaptionLocaliseTextBehaviour", _ftueCaptionLocaliseTextBehaviour);
    fields.Required("_ftueButtonAnimator", _ftueButtonAnimator);
    fields.Required("_ftueSlateAnimator", _ftueSlateAnimator);
}
REGISTER_SCREEN(PylexBootupFlowScreenViewBehaviour, PylexBootupFlowScreenController);

// Forwards each button's click to an event on the view, so listeners subscribe to the view and
// need not know the widgets.
void PylexBootupFlowScreenViewBehaviour::OnCreated() {
    const auto bind = [this](const Ref<Button>& button, Event<>& event) {
        // The lambda captures the event by reference. That stays valid after bind returns because
        // it refers to the view's own event, not to the parameter, but the event must outlive the
        // button's handler.
        button->OnClick.Add(this, [&event] { event(); });
    };
    bind(_needsUpdateUpdateButton, OnNeedsUpdateUpdateButtonPressed);
    bind(_updateFailedRetryButton, OnUpdateFailedRetryButtonPressed);
    bind(_volumeContinueButton, OnVolumeContinueButtonPressed);
    bind(_checkGameDataContinueButton, OnCheckGameDataContinueButtonPressed);
    bind(_startGameDataContinueButton, OnStartGameDataContinueButtonPressed);
    bind(_failedGameDataContinueButton, OnFailedGameDataContinueButtonPressed);
    bind(_skipConnectPortalButton, OnSkipConnectPortalButtonPressed);
    bind(_skipUpdatePortalButton, OnSkipUpdatePortalButtonPressed);
    bind(_skipCheckGameDataButton, OnSkipCheckGameDataButtonPressed);
    bind(_skipScanButton, OnSkipScanButtonPressed);
    bind(_skipStartGameDataButton, OnSkipStartGameDataButtonPressed);
    bind(_ftueButton, OnFTUEDoneButtonPressed);
}

void PylexBootupFlowScreenViewBehaviour::SetNeedsUpdateUpdateButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_needsUpdateUpdateButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetUpdateFailedRetryButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_updateFailedRetryButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetVolumeContinueButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_volumeContinueButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetCheckGameDataContinueButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_checkGameDataContinueButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetStartGameDataContinueButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_startGameDataContinueButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetFailedGameDataContinueButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_failedGameDataContinueButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetSkipConnectPortalButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_skipConnectPortalButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetSkipUpdatePortalButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_skipUpdatePortalButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetSkipScanButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_skipScanButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetSkipCheckGameDataButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_skipCheckGameDataButton, interactable, instant);
}
void PylexBootupFlowScreenViewBehaviour::SetSkipStartGameDataButtonInteractable(bool interactable, bool instant) {
    PylexUIUtils::SetButtonInteractable(*_skipStartGameDataButton, interactable, instant);
}
// Changes only whether the button accepts input and leaves its animator alone; SetFTUEButtonState
// changes both together.
void PylexBootupFlowScreenViewBehaviour::SetFTUEButtonInteractable(bool interactable) {
    _ftueButton->SetInteractable(interactable);
}

// The angle is absolute, not a step: calling this twice with 30 leaves the spinner at 30 degrees.
// The caller has to accumulate the angle to keep it turning about the z axis.
void PylexBootupFlowScreenViewBehaviour::SetCheckingGameDataSpinnerRotation(float degrees) {
    _checkingGameDataSpinnerRectTransform->GetObject().SetLocalRotation(Math::AngleAxis(degrees, {0, 0, 1}));
}

// The fraction is passed on without clamping, so keeping it in range is left to the caller or the
// fill bar.
void PylexBootupFlowScreenViewBehaviour::SetDownloadingProgress(float fraction) {
    _downloadingGameDataFillBarBehaviour->SetFill(fraction);
}

void PylexBootupFlowScreenViewBehaviour::SetUpdateProgress(float fraction) {
    _updateInProgresFillBarBehaviour->SetFill(fraction);
}

// Takes the finished text to display, whereas SetFTUEButtonText and SetFTUECaption take a
// localisation key.
void PylexBootupFlowScreenViewBehaviour::SetNeedsUpdateContinueButtonText(const std::string& text) {
    _needsUpdateContinueButtonText->SetText(text);
}

void PylexBootupFlowScreenViewBehaviour::SetStartGameDataContinueButtonText(const std::string& text) {
    _startGameDataContinueButtonText->SetText(text);
}

void PylexBootupFlowScreenViewBehaviour::SetFTUESprite(const Sprite& sprite, float rotation) {
    _ftueImage->SetSprite(sprite);
    // The rotation is set with every sprite, so a slate turned by 90 degrees does not pass its
    // angle on to the next slate, whose rotation may be 0.
    _ftueImage->GetObject().SetLocalRotation(Math::AngleAxis(rotation, {0, 0, 1}));
}

void PylexBootupFlowScreenViewBehaviour::SetFTUEButtonText(const std::string& key) {
    _ftueLocaliseTextBehaviour->SetLocalisationKey(key);
}

void PylexBootupFlowScreenViewBehaviour::SetFTUECaption(const std::string& key) {
    // The caption widget is optional in the data; without it the key is dropped silently.
    if (_ftueCaptionLocaliseTextBehaviour)
        _ftueCaptionLocaliseTextBehaviour->SetLocalisationKey(key);
}

// The bool drives the animator's normal transition. With instant set, the target state is also
// played from normalised time 1.0, its end, so the result shows without the animation. The bool is
// still needed then, so that the parameter agrees with the state being played.
void PylexBootupFlowScreenViewBehaviour::SetAnimatorState(Animator& animator, bool active, bool instant) {
    animator.SetBool(std::string(FTUEActiveAnimatorParameter), active);
    if (instant)
        animator.Play(active ? FTUEActivatingAnimatorState : FTUEDeactivatingAnimatorState, 0, 1.0f);
}

void PylexBootupFlowScreenViewBehaviour::SetFTUESlateState(bool active, bool instant) {
    SetAnimatorState(*_ftueSlateAnimator, active, instant);
}

void PylexBootupFlowScreenViewBehaviour::SetFTUEButtonState(bool active, bool instant) {
    _ftueButton->SetInteractable(active);
    SetAnimatorState(*_ftueButtonAnimator, active, instant);
}

// Both tests are needed, because another state can also have run past 1. For example, deactivating
// at 0.98 gives false and at 1.0 gives true. An instant deactivation starts at 1.0, so it meets
// the same threshold without playing through.
bool PylexBootupFlowScreenViewBehaviour::IsAnimatorAtTheEndOfDeactivating(const Animator& animator) {
    const Animator::StateInfo state = animator.CurrentState(0);
    return state.name == FTUEDeactivatingAnimatorState && state.normalisedTime >= 1;
}

bool PylexBootupFlowScreenViewBehaviour::IsFTUESlateAtEndOfDeactivating() const {
    return IsAnimatorAtTheEndOfDeactivating(*_ftueSlateAnimator);
}

bool PylexBootupFlowScreenViewBehaviour::IsFTUEButtonAtEndOfDeactivating() const {
    return IsAnimatorAtTheEndOfDeactivating(*_ftueButtonAnimator);
}

// Searches in list order and ignores ASCII case, so "ftue_car_wash" finds "FTUE_CAR_WASH" and the
// first of two equal ids wins. On failure the output is reset, so no data from an earlier lookup
// is left in it.
bool PylexBootupFlowScreenViewBehaviour::TryGetFTUESlateData(std::string_view id, FTUESlateData& out) const {
    for (const FTUESlateData& slate : _ftueSlateData) {
        if (EqualsIgnoreCase(slate.Id, id)) {
            out = slate;
            return true;
        }
    }
    out = {};
    return false;
}

// Follows the same rules as the slate lookup: first match wins, and a miss resets the output to
// defaults.
bool PylexBootupFlowScreenViewBehaviour::TryGetScreenPanelData(std::string_view id, PylexScreenPanelData& out) const {
    for (const PylexScreenPanelData& panel : _screenPanelDataList) {
        if (EqualsIgnoreCase(panel.Id, id)) {
            out = panel;
            return true;
        }
    }
    out = {};
    return false;
}

PylexBootupFlowScreenController::PylexBootupFlowScreenController() = default;
// Defaulted in this file, where PylexAudioBlend is a complete type, as deleting one through a
// std::unique_ptr requires.
PylexBootupFlowScreenController::~PylexBootupFlowScreenController() = default;

template <class Panel>
std::shared_ptr<Panel> PylexBootupFlowScreenController::CreatePanel(std::string_view id) {
    PylexScreenPanelData data;
    // An id without an entry still produces a panel: the lookup then leaves default data, and Init
    // receives that.
    View->TryGetScreenPanelData(id, data);
    auto panel = std::make_shared<Panel>();
    panel->Init(data);
    // The services are taken from the controller's members as they stand now. Assigning a member
    // later does not update panels that already exist.
    panel->SetServices({.ScreenController = this,
                        .ViewBehaviour = View,
                        .PortalOTAManager = _portalOTAManager,
                        .PortalState = _portalState,
                        .AnalyticsManager = _analyticsManager,
                        .ScreenPanelManager = &_screenPanelManager,
                        .VOManager = _voManager,
                        .SaveGame = _saveGame,
                        .LocalisationManager = _localisationManager,
                        .DynamicAssetManager = _dynamicAssetManager});
    _screenPanelManager.AddPanel(panel);
    // The panel manager runs the panels, while this second list keeps the creation order that
    // OnDeactivationEnd walks backwards.
    _panels.push_back(panel);
    return panel;
}

void PylexBootupFlowScreenController::OnInitView() {
    const auto sharedVars = GetSharedUIVars<PylexSharedUIVars>();
    _game = sharedVars->Game();
    _hardwareBackButton = sharedVars->HardwareBackButton();
    // Everything from here to the panel manager's Init must precede the first CreatePanel, which
    // reads these members and adds to the manager.
    const auto data = GetUITransitionData<TransitionData>();
    _flow = data->Flow;
    _portalOTAManager = data->PortalOTAManager;
    _portalState = data->PortalState;
    _analyticsManager = data->AnalyticsManager;
    _voManager = data->VOManager;
    _saveGame = data->SaveGame;
    _localisationManager = data->LocalisationManager;
    _carLoader = data->CarLoader;
    _dynamicAssetManager = data->DynamicAssetManager;

    _screenPanelManager.Init();
    CreatePanel<PylexBootupFlowConnectPanel>(PanelIdConnect);
    // Three panels are also kept by their concrete type, because the flow set-up below calls
    // methods on them that are specific to that type.
    _connectedPanel = CreatePanel<PylexBootupFlowConnectedPanel>(PanelIdConnected);
    CreatePanel<PylexBootupFlowNeedsUpdate>(PanelIdNeedsUpdate);
    CreatePanel<PylexBootupFlowUpdating>(PanelIdUpdating);
    CreatePanel<PylexBootupFlowUpdateSuccessful>(PanelIdUpdateSuccessful);
    CreatePanel<PylexBootupFlowUpdateFailed>(PanelIdUpdateFailed);
    CreatePanel<PylexBootupFlowScanCar>(PanelIdScanCar);
    _setVolumePanel = CreatePanel<PylexBootupFlowSetVolume>(PanelIdSetVolume);
    _ftueSlatePanel = CreatePanel<PylexBootupFlowFTUESlate>(PanelIdFTUESlate);
    CreatePanel<PylexBootupFlowCheckGameData>(PanelIdCheckGameData);
    CreatePanel<PylexBootupFlowCheckingGameData>(PanelIdCheckingGameData);
    CreatePanel<PylexBootupFlowStartGameData>(PanelIdStartGameData);
    CreatePanel<PylexBootupFlowDownloadingGameData>(PanelIdDownloadingGameData);
    CreatePanel<PylexBootupFlowFailedGameData>(PanelIdFailedGameData);

    // Only the full boot-up creates the music blend. In the other flows the pointer is left unset,
    // which is why every later use tests it first.
    if (_flow == Flow::FullBootup) {
        _screenRequiresMusic = true;
        _musicAudioBlend = std::make_unique<PylexAudioBlend>();
        _musicAudioBlend->Init("BootupFlowMusic", &View->GetObject(), 1, data->MusicAudioMixer,
                               data->MusicAudioMixerGroup, 2);
        StartMusicIfRequired();
    }
    _setVolumePanel->SetExitToPanelId(std::string(PanelIdConnect));

    // Stays empty if the flow matches no case, and then no panel is requested.
    std::optional<std::string_view> first;
    switch (_flow) {
    case Flow::FullBootup:
        // The slate ids are listed in order, followed by the panel to open after them. The
        // single-slate flows below pass nullopt, which names no following panel.
        _ftueSlatePanel->SlateData(
            {{"FTUE_BOOTUP_1", "FTUE_BOOTUP_2", "FTUE_BOOTUP_3", "FTUE_BOOTUP_4"}, std::string(PanelIdScanCar)});
        first = PanelIdSetVolume;
        break;
    case Flow::ConnectPortal:
        // Set only for this flow, which is opened from the garage to connect a portal and so has
        // to lead back there instead of on to the rest of the boot-up.
        _connectedPanel->SetExitBackToGarage(true);
        first = PanelIdConnect;
        break;
    case Flow::CarWashFTUE:
        _ftueSlatePanel->SlateData({{"FTUE_CAR_WASH"}, std::nullopt});
        first = PanelIdFTUESlate;
        break;
    case Flow::WheelChangeFTUE:
        _ftueSlatePanel->SlateData({{"FTUE_WHEEL_CHANGE"}, std::nullopt});
        first = PanelIdFTUESlate;
        break;
    }
    if (first)
        _screenPanelManager.TryRequestPanel(*first);
}

std::string PylexBootupFlowScreenController::GetFTUEOrScanCarPanelId() const {
    return std::string(_saveGame->SaveData().FTUEBootupFlowSeen ? PanelIdScanCar : PanelIdFTUESlate);
}

// Game data comes before the tutorial slates and the scan. With a full download on record and no
// file to update, a player who has seen the slates goes to PanelIdScanCar; if any file needs an
// update, the same player goes to PanelIdCheckGameData first. AnyFileNeedsUpdate is not asked when
// no full download has been completed.
std::string PylexBootupFlowScreenController::GetNextPanelAfterConnected() const {
    if (!_saveGame->SaveData().CMSCompletedFullDownloadOnce || _dynamicAssetManager->AnyFileNeedsUpdate())
        return std::string(PanelIdCheckGameData);
    return GetFTUEOrScanCarPanelId();
}

// Only records the request and starts it off; Update completes it over later frames. Repeated
// calls return at once. Loading the shared assets is requested here so that it can overlap with
// the panel's closing.
void PylexBootupFlowScreenController::RequestBackToGarage() {
    if (_requestedBackToGarage)
        return;
    _carLoader->LoadSharedAssetsIfNotStarted();
    _noPanelAccepted = _screenPanelManager.TryRequestNoPanel();
    // Set even when the panel manager refused, because Update repeats the request only while this
    // is true and _noPanelAccepted is false.
    _requestedBackToGarage = true;
}

void PylexBootupFlowScreenController::SetPortalLessExperience(bool enabled) {
    _game->SetPortalLessExperience(enabled);
}

void PylexBootupFlowScreenController::SetOTAEnabled(bool enabled) {
    _game->SetOTAEnabled(enabled);
}

void PylexBootupFlowScreenController::SetIntroCarApn(int64_t apn) {
    _game->SetIntroCarApn(apn);
}

void PylexBootupFlowScreenController::StartMusicIfRequired() {
    // Both tests matter: the flag says whether this screen wants music, and the blend exists only
    // in the full boot-up.
    if (_screenRequiresMusic && _musicAudioBlend)
        _musicAudioBlend->TryPlay(0, View->MusicAudioClip(), false, true);
}

void PylexBootupFlowScreenController::StopMusic() {
    if (_musicAudioBlend)
        _musicAudioBlend->Stop();
}

void PylexBootupFlowScreenController::Update(float dt) {
    // OnDeactivationEnd clears the car loader, so a tick that comes after it stops here before
    // using the other cleared services.
    if (!_carLoader)
        return;
    // Panels run on unscaled time, so they keep moving when the game's time scale is zero; the
    // music blend gets the dt passed in.
    const float udt = Time::UnscaledDelta();
    _hardwareBackButton->ConsumeEventAndRequestMinimiseIfAvailable();
    // A switch between panels refuses the request; it is made again until the last panel goes.
    if (_requestedBackToGarage && !_noPanelAccepted)
        _noPanelAccepted = _screenPanelManager.TryRequestNoPanel();
    // Leaving takes several frames. Once no panel is active, a frame with cold shaders starts the
    // warm-up and carries on updating; a later frame that finds them warm asks the game to dismiss
    // the screen. _exiting is set before that call, so the request is made once even if ticks
    // continue.
    if (_requestedBackToGarage && !_exiting && !_screenPanelManager.HasActivePanel()) {
        if (_carLoader->ShadersWarmedup()) {
            _exiting = true;
            _game->RequestDimissBootupFlow();
            return;
        }
        // Reached on each frame of the wait, so it relies on the loader ignoring repeated calls.
        _carLoader->WarmupShadersIfNotStarted();
    }
    _screenPanelManager.Update(udt);
    if (_musicAudioBlend)
        _musicAudioBlend->Update(dt);
}

// The music is stopped at the start of deactivation but released only at the end, so Update can
// still run the blend in between.
void PylexBootupFlowScreenController::OnDeactivationStart() {
    if (_musicAudioBlend)
        _musicAudioBlend->Stop();
}

void PylexBootupFlowScreenController::OnDeactivationEnd() {
    // The panels go in reverse order of creation and before the manager and services are cleared,
    // so a panel's DeInit can still use what it was given.
    for (auto panel = _panels.rbegin(); panel != _panels.rend(); ++panel)
        (*panel)->DeInit();
    _panels.clear();
    // These are further shared owners of panels in the list; without the resets the three panels
    // would outlive the clear above.
    _setVolumePanel.reset();
    _connectedPanel.reset();
    _ftueSlatePanel.reset();
    _screenPanelManager.DeInit();
    if (_musicAudioBlend)
        _musicAudioBlend->DeInit();
    _musicAudioBlend.reset();
    _flow = Flow::FullBootup;
    _portalOTAManager = nullptr;
    _portalState = nullptr;
    _analyticsManager = nullptr;
    _voManager = nullptr;
    _saveGame = nullptr;
    _localisationManager = nullptr;
    // Clearing this pointer is also what turns Update into a no-op until OnInitView sets it again.
    _carLoader = nullptr;
    _dynamicAssetManager = nullptr;
}

} // namespace Pylex
