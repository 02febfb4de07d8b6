/*
 * Drives the car hub: the controller picks the car and race from the DataManager blackboard, hands
 * them to the view's card, panel and rival bar, and refreshes the card and panel when the
 * inventory changes. The view's pre-race and waiting flags decide which form of the Play button
 * shows, so they must be set through SetupPlayButton and PlayButtonWaiting. A press on Play runs
 * from OnPlayRace through VerifyRace, which asks the server, to ExecuteRace, which plays the
 * challenge card and leaves; the prologue goes straight to ExecuteRace. Routines started here are
 * kept in a list and stopped when the screen deactivates, and raised back blocks are counted so
 * that each one can be lowered again.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/native/permissions.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "carview/showroom/drag_controls.h"
#include "carview/showroom/garage.h"
#include "carview/showroom/garage_camera_target.h"
#include "carview/widgets/small_widgets.h"
#include "engine/animation/animator.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_screen_controller.h"
#include "frontend/garage/car_upgrade_panel.h"
#include "frontend/garage/refuel_popup.h"
#include "frontend/race/challenge_interstitial.h"
#include "frontend/race/rival_view.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/ar_framework.h"

namespace Nimbra {

using enum ScreenEnums;

// Holds the widgets and the two flags behind the Play button. Most widgets are optional, hence the
// null tests; those bound as Required are used without one.
class GarageHubScreenViewBehaviour : public UIScreenViewBehaviour, public CarCard::IPlayButton {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_carRepresentation", _carRepresentation);
        fields.Optional("CarRepresentationButton", CarRepresentationButton);
        fields.Required("PlayButton", PlayButton);
        fields.Optional("_playButtonLocked", _playButtonLocked);
        fields.Optional("_playButtonWaiting", _playButtonWaiting);
        fields.Required("PreRaceInterstitial", PreRaceInterstitial);
        fields.Optional("_recommendedPR", _recommendedPR);
        fields.Optional("_currentPR", _currentPR);
        fields.Optional("_RivalBar", _RivalBar);
        fields.Optional("_rivalViewBehaviour", _rivalViewBehaviour);
        fields.Optional("_PRStroke", _PRStroke);
        fields.Optional("_refuelButton", _refuelButton);
        fields.Required("_refuelPopUp", _refuelPopUp);
        fields.Optional("ARModeButton", ARModeButton);
        fields.Optional("HideHubUIAnimator", HideHubUIAnimator);
        fields.Optional("_tooltipsActive", _tooltipsActive);
        fields.Optional("_raceToolTip", _raceToolTip);
        fields.Optional("_carPanel", _carPanel);
    }

    void OnUpdate() override {
        // Unscaled time keeps the refresh going even when the game's time scale is zero.
        _elapsedTime += Time::UnscaledDelta();
        if (_elapsedTime < 1)
            return;
        _carRepresentation->Refresh();
        // Taking off one second instead of resetting keeps the remainder: at 1.02 the card
        // refreshes and 0.02 carries over, so the rhythm does not drift. After a long frame of 3.5
        // seconds the card refreshes in successive frames until less than a second is left.
        _elapsedTime -= 1;
    }

    // Shows or hides Play and records whether the hub is on the way to a race. The race tooltip
    // follows along only while the city tutorial restricts the player and no other tooltip is
    // open.
    void SetupPlayButton(bool show) {
        const bool anyOpen = _tooltipsActive && _tooltipsActive->AnyActive();
        const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
        if (!anyOpen && ftue && ftue->ShouldRestrictForCityFTUE() && _raceToolTip)
            _raceToolTip->GetObject().SetActive(show);
        // SetupARButton, SetupRivalBar and LockPlayButton read this flag, so this method has to
        // run before them.
        _garagePreRace = show;
        PlayButton->GetObject().SetActive(show);
        Show(_playButtonWaiting, false);
    }

    /// The hub shows no AR entry on the race road.
    void SetupARButton(bool show) {
        if (ARModeButton)
            if (const Ref<SceneObject> container = ARModeButton->GetObject().Parent())
                container->SetActive(!_garagePreRace && show);
    }

    void SetupRivalBar() {
        if (_RivalBar)
            _RivalBar->SetActive(_garagePreRace);
        // The bar and stroke take the colour of the current rating's text; without that text
        // Color(1) stands in.
        const Color colour = _currentPR ? _currentPR->GetColor() : Color(1);
        if (_rivalViewBehaviour)
            _rivalViewBehaviour->SetRivalColor(colour);
        if (_garagePreRace && _PRStroke)
            _PRStroke->SetColor(colour);
    }

    void SetRecommendedPR(int rating) {
        if (_recommendedPR)
            _recommendedPR->SetText(std::to_string(rating));
    }

    // Swaps Play for the waiting sign while the server is asked. The flag is set before the early
    // return, so that LockPlayButton works again as soon as the wait is over.
    void PlayButtonWaiting(bool waiting) {
        WaitingOnServerResponse = waiting;
        // _garagePreRace is untouched during the wait, so it tells whether Play should come back.
        if (!waiting)
            return SetupPlayButton(_garagePreRace);
        Show(_playButtonWaiting, true);
        PlayButton->GetObject().SetActive(false);
        Show(_playButtonLocked, false);
    }

    // Shows either Play or its locked form. It does nothing outside the way to a race, where
    // neither belongs, nor during a server request, where a card refresh could otherwise bring
    // Play back and allow a second start.
    void LockPlayButton(bool lock) override {
        if (!_garagePreRace || WaitingOnServerResponse)
            return;
        PlayButton->GetObject().SetActive(!lock);
        Show(_playButtonLocked, lock);
    }

    void HideHubUI() {
        if (HideHubUIAnimator)
            HideHubUIAnimator->Play("Hide");
    }
    void ShowHubUI() {
        if (HideHubUIAnimator)
            HideHubUIAnimator->Play("Reveal");
    }

    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<Button> CarRepresentationButton;
    Ref<Button> PlayButton;
    Ref<SceneObject> _playButtonLocked;
    Ref<SceneObject> _playButtonWaiting;
    Ref<ChallengeAcceptScreenViewBehaviour> PreRaceInterstitial;
    bool WaitingOnServerResponse = false;
    // True until SetupPlayButton stores the real value, so LockPlayButton takes effect from the
    // beginning.
    bool _garagePreRace = true;
    Ref<Text> _recommendedPR;
    Ref<Text> _currentPR;
    Ref<SceneObject> _RivalBar;
    Ref<PRivalViewBehaviour> _rivalViewBehaviour;
    Ref<Image> _PRStroke;
    Ref<Button> _refuelButton;
    Ref<RefuelPopUpScreenViewBehaviour> _refuelPopUp;
    Ref<Button> ARModeButton;
    Ref<Animator> HideHubUIAnimator;
    Ref<tooltipsActive> _tooltipsActive;
    Ref<tooltip> _raceToolTip;
    /// The car's statistics and its upgrade.
    Ref<CarUpgradePanel> _carPanel;

private:
    static void Show(const Ref<SceneObject>& object, bool shown) {
        if (object)
            object->SetActive(shown);
    }

    float _elapsedTime = 0;
};

/// One of the player's cars in the showroom, with its card, fuel and refuel. On the way to a race it is the last
/// stop: Play sends the start to the server, plays the challenge card and switches to the race.
class GarageHubScreenController : public FrontendScreenController<GarageHubScreenViewBehaviour> {
protected:
    Routine OnScreenWillBecomeVisible() override {
        PlayerInventory::OnInventoryChanged().Add(this, &GarageHubScreenController::OnInventoryChanged);
        // Called once by hand after subscribing, to pick up changes that came before the
        // subscription.
        OnInventoryChanged();
        ResetShowroomCamera();
        co_await NextFrame{};
    }

    void OnInitView() override {
        // A missing key counts as a plain visit without a race.
        const bool preRace = DataManager::global().TryGet(Keys::UI_RACE_GARAGE).value_or(false);
        Context()->InOrBeyondPreRaceGarage = preRace;
        // The panel is not ready yet, so this fills only the card; SetupCarPanel gives the panel
        // its initial values below.
        ShowHubCar();
        // Must come before UpdatePR and SetupARButton, which depend on the pre-race flag stored
        // here.
        View->SetupPlayButton(preRace);

        SetupCarPanel(preRace);
        View->PlayButton->OnClick.Add(this, &GarageHubScreenController::OnPlayRace);
        if (View->CarRepresentationButton)
            View->CarRepresentationButton->OnClick.Add(this, &GarageHubScreenController::OnRequestMetaData);
        if (View->_refuelButton) {
            View->_refuelButton->OnClick.Add(this, &GarageHubScreenController::OnRefuel);
            if (const Ref<tooltip> refuelTip = View->_carRepresentation->RefuelToolTip())
                refuelTip->SetOverrideButton(View->_refuelButton);
        }
        UpdatePR();
        View->_refuelPopUp->GoToGarageFunc.Add(this, &GarageHubScreenController::BackOutScreen);
        ResetShowroomCamera();
        View->SetupARButton(true);
        if (View->ARModeButton)
            View->ARModeButton->OnClick.Add(this, &GarageHubScreenController::OnRequestARMode);
        // The popup keeps this callback, so the handle is tested on each call before it is used.
        View->_refuelPopUp->GoToTrack = [self = Ref<GarageHubScreenController>(this)] {
            if (self)
                self->GoToTrack();
        };
        IsExecutingRace = false;
    }

    void OnActivationStart() override {
        GarageCameraTarget::OnCameraInput().Add(this, &GarageHubScreenController::HideHubUI);
        GarageCameraTarget::OnCameraIdle().Add(this, &GarageHubScreenController::ShowHubUI);
    }

    void OnActivationEnd() override {
        // Scanning stays off once the player is heading for a race.
        if (!Context()->InOrBeyondPreRaceGarage)
            Context()->EnableScanning(this);
    }

    void OnDeactivationStart() override {
        Context()->DisableScanning();
        PlayerInventory::OnInventoryChanged().Remove(this, &GarageHubScreenController::OnInventoryChanged);
        GarageCameraTarget::OnCameraInput().Remove(this, &GarageHubScreenController::HideHubUI);
        GarageCameraTarget::OnCameraIdle().Remove(this, &GarageHubScreenController::ShowHubUI);
        if (const Ref<tooltip> refuelTip = View->_carRepresentation->RefuelToolTip())
            refuelTip->Deactivate();
    }

    void OnDeactivationEnd() override {
        // The camera's idle listener is removed when deactivation starts, so an interface hidden
        // by a camera drag would not be revealed by it any more.
        View->ShowHubUI();
        // The routines stopped below may have locked the top bar and will not reach the line that
        // unlocks it.
        AllowInputOnTopBar(true);
        // The list is emptied before the first stop, so the loop walks its own copy and not a
        // member that could change under it.
        for (const RoutineHandle& routine : std::exchange(_routines, {}))
            routine.Stop();
        if (View->_carPanel)
            View->_carPanel->StopUpgrade();
        View->_refuelPopUp->GoToGarageFunc.Remove(this, &GarageHubScreenController::BackOutScreen);
    }

    void OnDeInitView() override {
        PlayerInventory::OnInventoryChanged().Remove(this, &GarageHubScreenController::OnInventoryChanged);
        // After a successful start VerifyRace leaves its block raised, so the system back stays
        // blocked until the view goes; here it is lowered.
        LowerBackBlocks();
    }

public:
    bool IsExecutingRace = false;

    void Update(float) override {
        if (View->ARModeButton)
            View->ARModeButton->SetInteractable(true);
    }

private:
    void HideHubUI() { View->HideHubUI(); }

    void OnRequestARMode() {
        View->ARModeButton->SetInteractable(false);
        AllowInputOnTopBar(false);
        _routines.push_back(View->StartRoutine(CheckARAvailability()));
    }

    static bool IsChecking(Platform::ARSessionState state) {
        return state == Platform::ARSessionState::CheckingAvailability;
    }

    /// Whether the phone can show AR at all, then the camera's permission.
    Routine CheckARAvailability() {
        using State = Platform::ARSessionState;
        Platform::ARFramework& ar = Service<Platform::ARFramework>();
        // None means that availability has not been asked yet. The loop below then waits frame by
        // frame for as long as the check is still running.
        if (ar.State() == State::None)
            co_await ar.CheckAvailability();
        while (IsChecking(ar.State()))
            co_await NextFrame{};
        if (ar.State() == State::Unsupported) {
            View->ARModeButton->SetInteractable(false);
            co_await UIMessageBox::Show(MessageBoxType::Ok, std::string(),
                                        Localise(Strings("ARSupportPopup_UnsupportedDescription")));
            AllowInputOnTopBar(true);
            co_return;
        }
        const auto permission =
            Permissions::Request(Permission::CAMERA, Localise(Strings("ARSupportPopup_PermissionDescription")));
        co_await permission;
        // Both a grant and a refusal are reported; only a grant goes on to AR.
        if (auto* analytics = Analytics())
            analytics->PostPermissionsEvent(*permission, "AR Mode");
        if (permission->Succeeded())
            co_await ARTransition();
        // Also reached when ARTransition gives up early, so the top bar does not stay locked.
        AllowInputOnTopBar(true);
    }

    /// Installs what AR needs when the phone asks for it, and goes into AR with the hub's car.
    Routine ARTransition() {
        using State = Platform::ARSessionState;
        Platform::ARFramework& ar = Service<Platform::ARFramework>();
        if (ar.State() == State::None)
            co_await ar.CheckAvailability();
        while (IsChecking(ar.State()))
            co_await NextFrame{};
        if (ar.State() == State::Unsupported)
            co_return;
        if (ar.State() == State::NeedsInstall) {
            co_await ar.Install();
            co_await ar.CheckAvailability();
            // After an installation the state is asked afresh, and both checking and installing
            // count as unfinished.
            while (IsChecking(ar.State()) || ar.State() == State::Installing)
                co_await NextFrame{};
        }
        // Still needing the installation at this point means that it did not go through, so the
        // player stays in the hub.
        if (ar.State() == State::NeedsInstall)
            co_return;
        // The hub is put on the flow stack before the switch, while this screen is still the
        // current one.
        Context()->AddToFlowStack(*this, UIActions::SetScreen);
        Context()->SwitchToAR();
    }
    void ShowHubUI() { View->ShowHubUI(); }

    /// A car that the player no longer has gives way to an owned one; without any the hub backs out, once the
    /// screens can change, unless a car has come meanwhile.
    std::optional<CarData> HubCar() {
        std::optional<CarData> car = ControllerHelper::ShowroomCar();
        if (!car) {
            WhenScreensCanChange([this] {
                if (!ControllerHelper::ShowroomCar())
                    BackOutScreen();
            });
        }
        // Empty when there is no car to show. Callers must stop then, as backing out may still be
        // pending.
        return car;
    }

    void ShowHubCar() {
        const std::optional<CarData> car = HubCar();
        if (!car)
            return;
        View->_carRepresentation->SetData(*car);
        // Before SetupCarPanel has run, the panel has had no initial values from which to animate
        // a change.
        if (View->_carPanel && _carPanelReady)
            View->_carPanel->SetupCarInfo(car->Instance(), false);
    }

    void SetupCarPanel(bool preRace) {
        const Ref<CarUpgradePanel>& panel = View->_carPanel;
        // Asks for the car directly and not through HubCar, since ShowHubCar has already arranged
        // the backing out if there is none.
        const std::optional<CarData> car = ControllerHelper::ShowroomCar();
        if (!panel || !car)
            return;
        panel->_garagePreRace = preRace;
        const Ref<GarageHubScreenController> self(this);
        panel->IsRaceStarting = [self] {
            // The three flags overlap to cover the whole start: _playClicked falls when the server
            // agrees, but WaitingOnServerResponse stays set until the race takes over. If the
            // controller is gone the answer is true, which refuses upgrades.
            return !self || self->IsExecutingRace || self->_playClicked || self->View->WaitingOnServerResponse;
        };
        panel->OnUpgraded = [self] {
            if (self)
                self->UpdatePR();
        };
        panel->Showroom = [self] {
            return self && self->Context() ? self->Context()->Garage() : std::shared_ptr<Garage>();
        };
        // The callbacks are in place before the panel gets its car.
        panel->SetupCarInfo(car->Instance(), true);
        _carPanelReady = true;
    }

    void OnInventoryChanged() { ShowHubCar(); }

    void ResetShowroomCamera() const {
        const std::shared_ptr<Garage> garage = Context() ? Context()->Garage() : nullptr;
        if (garage && garage->GarageCameraBehaviour)
            garage->GarageCameraBehaviour->ResetCameraPosition();
    }

    void UpdatePR() {
        // Without a selected race the recommended rating is left as it is, but the rival bar is
        // still set up.
        if (const std::optional<std::string> raceId = DataManager::global().TryGet(Keys::SELECTED_RACE)) {
            const RaceData race = PlayerInventory::CareerManager()->GetRaceData(*raceId);
            View->SetRecommendedPR(race.RecommendedPR());
            if (View->_rivalViewBehaviour)
                View->_rivalViewBehaviour->RecommendedRivalPR(race.RecommendedPR());
        }
        View->SetupRivalBar();
    }

    void GoToTrack() {
        // With the stack cleared and HOME as its sole entry, going back from the track selection
        // leads home and not to this hub.
        Context()->ClearFlowStack();
        Context()->AddToFlowStack({EnumName(HOME), nullptr, UIActions::SetScreen});
        TransitionScreenNoFlow(UIActions::SetScreen, PHYSICAL_PLAY_SELECTION);
    }

    void OnRefuel() { View->_refuelPopUp->Open(); }

    void OnRequestMetaData() {
        if (View->WaitingOnServerResponse || IsExecutingRace)
            return;
        TransitionScreen(UIActions::SetScreen, METADATA);
    }

    void OnPlayRace() {
        // The prologue skips the fuel test, the stored car and the server request.
        if (ApplicationBehaviour::FTUEManager()->IsPrologueRacePending_Home()) {
            _routines.push_back(View->StartRoutine(ExecuteRace(true)));
            return;
        }
        const std::optional<CarData> car = HubCar();
        if (!car)
            return;
        if (!car->HasFuel()) {
            View->_refuelPopUp->Open();
            return;
        }
        if (const Ref<tooltip> refuelTip = View->_carRepresentation->RefuelToolTip())
            refuelTip->LockFromActivity = true;
        // VerifyRace reads the car's id back from this key, so it must be set before that routine
        // starts.
        DataManager::global().Set(Keys::RACE_PLAYER_CAR, car->Instance());
        // Raised before the request goes out, so that the player cannot back out while the server
        // starts the race. VerifyRace lowers it if there is nothing to start or the server
        // refuses.
        RaiseBackBlock();
        _routines.push_back(View->StartRoutine(VerifyRace()));
    }

    Routine VerifyRace() {
        DataManager& blackboard = DataManager::global();
        const std::string event = blackboard.TryGet(Keys::SELECTED_EVENT).value_or("");
        const std::string race = blackboard.TryGet(Keys::SELECTED_RACE).value_or("");
        if (event.empty() || race.empty()) {
            // Nothing to start: the block that the press raised would otherwise outlive this path.
            LowerBackBlock();
            co_return;
        }
        RequestCampaignStart request;
        request.carId = blackboard.Get(Keys::RACE_PLAYER_CAR).Id;
        request.raceId = race;
        View->PlayButtonWaiting(true);
        _playClicked = true;
        AllowInputOnTopBar(false);
        const std::shared_ptr<BackendResult> result = BackendManager::Instance()->Send(request);
        co_await result;
        AllowInputOnTopBar(true);

        if (result->Succeeded()) {
            _playClicked = false;
            _routines.push_back(View->StartRoutine(ExecuteRace(false)));
            co_return;
        }
        // Play returns only after the error display has finished; then the back block and the
        // click flag are released, and the player can try again.
        co_await ShowBackendError(result);
        View->PlayButtonWaiting(false);
        LowerBackBlock();
        _playClicked = false;
    }

    Routine ExecuteRace(bool prologue) {
        AllowInputOnTopBar(false);
        Context()->DisableScanning();
        IsExecutingRace = true;
        if (auto* analytics = Analytics())
            analytics->PostMemoryUsageEvent("Race Loading");

        const Ref<ChallengeAcceptScreenViewBehaviour>& interstitial = View->PreRaceInterstitial;
        interstitial->GetObject().SetActive(true);
        interstitial->PlayChallengeAccepted();
        // The listener's count runs on across plays, so the end is seen as a rise above the
        // present value: from 2, the loop waits for 3.
        const int triggers = interstitial->OnCompleteListener()->TriggerCount;
        while (interstitial->OnCompleteListener()->TriggerCount <= triggers)
            co_await NextFrame{};

        if (prologue)
            Context()->SwitchToPrologueGameplay();
        else
            Context()->SwitchToGameplay();
    }

    // The count goes up only if a block was really raised, so it matches the blocks this
    // controller owes.
    void RaiseBackBlock() {
        if (const auto app = ApplicationBehaviour::Instance()) {
            app->RaiseSystemBackBlock();
            ++_backLocksRaised;
        }
    }
    void LowerBackBlock() {
        if (_backLocksRaised <= 0)
            return;
        if (const auto app = ApplicationBehaviour::Instance())
            app->LowerSystemBackBlock();
        // Counted down even when the application is gone; otherwise the loop in LowerBackBlocks
        // would not end.
        --_backLocksRaised;
    }
    void LowerBackBlocks() {
        while (_backLocksRaised > 0)
            LowerBackBlock();
    }

    bool _playClicked = false;
    // Set once the panel has its callbacks and initial values; from then on ShowHubCar passes car
    // changes to it.
    bool _carPanelReady = false;
    int _backLocksRaised = 0;
    std::vector<RoutineHandle> _routines;
};

REGISTER_SCREEN(GarageHubScreenViewBehaviour, GarageHubScreenController);

} // namespace Nimbra
