/*
 * Drives the home screen: a controller fills a view of optional widgets, steers the garage
 * showroom behind it and decides when something may interrupt the player. Setup is split by
 * lifetime: OnInitView wires the kept view, BeginVisit and EndVisit bracket a visit, and the
 * activation methods add and remove listeners as home comes and goes. Tooltips take turns through
 * `_pendingTooltips`, while announcements, rewards and portal updates wait, in routines or in
 * Update, until screens can change. A forced reward check shuts off input, which the check itself
 * or the end of the visit gives back.
 */
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/features/feature_toggle_service.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/drag_controls.h"
#include "carview/showroom/garage.h"
#include "carview/showroom/showdown_3d_showroom_container.h"
#include "devicelink/firmware/ota_update_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/mixes/mixes_manager.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/announcements/announcements_manager.h"
#include "progression/showdowns/showdown_representation_view_behaviour.h"

#include <deque>

namespace Nimbra {
namespace {

using enum ScreenEnums;
using ShowdownState = ShowdownManager::State;

constexpr float RewardCheckSeconds = 2;

// A missing manager counts as Inactive, so callers can compare states without a null test of their
// own.
ShowdownState CurrentShowdownState() {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    return showdowns ? showdowns->GetShowdownState() : ShowdownState::Inactive;
}

bool IsFirstEventFinished() {
    return PlayerInventory::CareerManager()->GetEventData("D_C1_E1").Finished();
}

} // namespace

class HomeScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Optional("_carRepresentation", _carRepresentation);
        fields.Optional("MetaDataButton", MetaDataButton);
        fields.Optional("_garageButton", _garageButton);
        fields.Optional("DigitalPlayButton", DigitalPlayButton);
        fields.Optional("PhysicalPlayButton", PhysicalPlayButton);
        fields.Optional("ShowdownRepresentation", ShowdownRepresentation);
        fields.Optional("NewMixImage", NewMixImage);
        fields.Optional("HomeScreenToolTip", HomeScreenToolTip);
        fields.Optional("CityButtonToolTip", CityButtonToolTip);
        fields.Optional("ToStoreToolTip", ToStoreToolTip);
        fields.Optional("_missionsTooltip", _missionsTooltip);
        fields.Optional("_showdownsTooltip", _showdownsTooltip);
        fields.Optional("_cityFTUEPickupTooltip", _cityFTUEPickupTooltip);
        fields.Optional("_driverProfileTooltip", _driverProfileTooltip);
        fields.Optional("_tooltipsActive", _tooltipsActive);
    }

    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<Button> MetaDataButton;
    Ref<Button> _garageButton;
    Ref<Button> DigitalPlayButton;
    Ref<Button> PhysicalPlayButton;
    Ref<ShowdownRepresentationViewBehaviour> ShowdownRepresentation;
    Ref<SceneObject> NewMixImage;
    Ref<tooltip> HomeScreenToolTip;
    Ref<tooltip> CityButtonToolTip;
    Ref<tooltip> ToStoreToolTip;
    Ref<tooltip> _missionsTooltip;
    Ref<tooltip> _showdownsTooltip;
    Ref<tooltip> _cityFTUEPickupTooltip;
    Ref<tooltip> _driverProfileTooltip;
    Ref<tooltipsActive> _tooltipsActive;
};

/// The hub of the front end, with the showroom's car behind it. While it shows, it also brings up what waits for the
/// player: tutorial tooltips, the notice of reclaimed cars, offline play, a portal update and pending rewards.
class HomeScreenController : public FrontendScreenController<HomeScreenViewBehaviour> {
protected:
    /// Once for the view, which is kept between visits in the front end: what each opening sets up is in
    /// `BeginVisit`.
    void OnInitView() override {
        // A screen that opens while the game reloads finds no context.
        if (!Context())
            return;
        WireButton(View->MetaDataButton, &HomeScreenController::OnCarDetails);
        WireButton(View->_garageButton, &HomeScreenController::OnGarage);
        WireButton(View->PhysicalPlayButton, &HomeScreenController::OnPhysicalPlay);
        WireButton(View->DigitalPlayButton, &HomeScreenController::OnDigitalPlay);
        InitShowdownCard();
    }

    // The card is filled before the car's loading is awaited, so it does not have to wait for it.
    // Without a context or a garage the loading is skipped and the routine still succeeds. The
    // result handed to LoadSelectedCar is not kept, so its outcome is not looked at here.
    Routine OnInitRoutine(AsyncResult result) override {
        BeginVisit();
        const Ref<FrontendMetaStateContext> context = Context();
        if (context)
            context->CheckForNewAnnouncements();
        const std::optional<CarData> car = ControllerHelper::ShowroomCar();
        ShowCar(car);
        const std::shared_ptr<Garage> garage = context ? context->Garage() : nullptr;
        if (car && garage)
            co_await garage->LoadSelectedCar(NewResult(), car->Instance());
        // A car that the player no longer has leaves the showroom, also when no other car comes in its place; the
        // showdown's cars stand in slots of their own.
        if (garage && garage->HasSpawnedCar() &&
            !PlayerInventory::TryGetCarInstanceById(garage->SpawnedCarData().InstanceID()))
            co_await garage->RemoveOldCar();
        result->SetSuccess();
    }

    /// The view comes back as a fresh one opens: its tooltips hidden and at their first step, none waiting their
    /// turn, and the notice of reclaimed cars and a portal update still to be offered.
    void OnResetView() override {
        for (const Ref<tooltip>& tip : View->GetObject().GetComponentsInChildren<tooltip>(true))
            tip->Rewind();
        _pendingTooltips.clear();
        _shownReclaimScreen = false;
    }

    /// What the visit set up outside the view ends with it, as it would with a view that goes.
    void OnViewParked() override {
        EndVisit();
        // The view itself takes input again as it next activates.
        if (std::exchange(_forceToCheckReward, false))
            AllowInputOnTopBar(true);
        // An empty callback replaces the one from BeginVisit. Left in place, it could shut off
        // input for a parked home, whose checking routine has been stopped.
        if (const auto& announcements = PlayerInventory::GenericAnnouncementManager())
            announcements->SetCheckUnacknowledgedRewards({});
    }

    Routine OnScreenWillBecomeVisible() override {
        const Ref<FrontendMetaStateContext> context = Context();
        if (const std::shared_ptr<Garage> garage = context ? context->Garage() : nullptr) {
            // False skips the camera reset for a single opening: the flag goes back to true
            // straight after, so whoever wants the camera left alone must clear it each time.
            if (garage->DoCameraResetOnLoad)
                ResetShowroomCamera();
            garage->DoCameraResetOnLoad = true;
            // The showroom still holds a car that the player no longer has.
            if (garage->HasSpawnedCar() &&
                PlayerInventory::TryGetCarInstanceById(garage->SpawnedCarData().InstanceID()))
                ShowCar(garage->SpawnedCarData());
        }
        co_await NextFrame{};
    }

    void OnActivationStart() override {
        if (!Context())
            return;
        if (const Ref<Showdown3DShowroomContainer>& showdown = Context()->Showdown3DShowroomContainer())
            showdown->HideScene();
        if (const Ref<NimbraUIScreenManager> screens = SharedVars().ScreenManager)
            screens->StopListeningToOTAUpdates();
        // Listening starts before the call to ShowOfflinePlay below, so laps already held are
        // picked up by that call and later ones by the event.
        QXKitBehaviour::Register(QXKitEvent::Type::offlineDataReceived, this,
                                 &HomeScreenController::OnOfflineDataReceived);
        ShowdownManager::ShowdownsUpdated().Add(this, &HomeScreenController::OnShowdownsUpdated);
        if (View->ShowdownRepresentation)
            View->ShowdownRepresentation->RequestUISuppress.Add(this, &HomeScreenController::AllowInput);
        ShowOfflinePlay();
        _checkToShowOTA = true;
        HandleAnnouncements();
        // Tooltips hold back while there are announcements to claim; a store highlight then stays
        // on the blackboard until HandleTooltips next runs.
        if (const auto& announcements = Context()->AnnouncementsManager();
            !announcements || !announcements->HasAnnouncementsToClaim())
            HandleTooltips();

        // The badge shows until the garage has been visited in the current mix, and
        // `_needsMixVersionUpdate` arms OnGarage to record that visit.
        const Ref<MixesManager> mixes = SharedVars().MixesManager;
        Show(View->NewMixImage, mixes && !mixes->GarageVisitedThisMix());
        _needsMixVersionUpdate = true;
    }

    void OnActivationEnd() override {
        if (!Context())
            return;
        // The idle wait runs from when home is there to be used, however long the way to it took.
        if (const std::shared_ptr<Garage> garage = Context()->Garage(); garage && garage->AttractCamera())
            garage->AttractCamera()->Reset(false);
        Context()->EnableScanning(this);
        // RefuelPopUpScreenViewBehaviour reads this key when it is set up and hides its garage
        // button if the key is false.
        DataManager::global().Set(Keys::UI_RACE_GARAGE, false);
        // The routine loops without an end of its own; the handle is what lets OnDeactivationStart
        // stop it.
        _checkForUnclaimedRewards = View->StartRoutine(CheckForUnclaimedRewards());
    }

    void OnDeactivationStart() override {
        // This listener comes from BeginVisit, not from activation. When home activates again
        // within a visit, the check armed by OnActivationStart takes its place.
        QXKitBehaviour::DeRegister(QXKitEvent::Type::PortalUpdateRequired, this,
                                   &HomeScreenController::OnPortalUpdateRequired);
        ShowdownManager::ShowdownsUpdated().Remove(this, &HomeScreenController::OnShowdownsUpdated);
        if (View->ShowdownRepresentation)
            View->ShowdownRepresentation->RequestUISuppress.Remove(this, &HomeScreenController::AllowInput);
        if (Context())
            Context()->DisableScanning();
        // A forced check cut off here leaves input shut and `_forceToCheckReward` set. The routine
        // of the next activation, OnViewParked or OnDeInitView then opens input again.
        std::exchange(_checkForUnclaimedRewards, {}).Stop();
    }

    void OnDeactivationEnd() override {
        AttractCameraBehaviour::OnScreenChange()();
        QXKitBehaviour::DeRegister(QXKitEvent::Type::offlineDataReceived, this,
                                   &HomeScreenController::OnOfflineDataReceived);
    }

    void OnDeInitView() override {
        EndVisit();
        if (_forceToCheckReward)
            AllowInputOnScreenAndTopBar(true);
    }

    void Update(float /*deltaTime*/) override {
        // At most one queued tooltip opens per update, and only when none is open. An entry whose
        // tooltip has gone is dropped, and the next one gets its turn on the following update.
        if (!AnyTooltipOpen() && !_pendingTooltips.empty()) {
            const Ref<tooltip> next = _pendingTooltips.front();
            _pendingTooltips.pop_front();
            if (next)
                next->Activate();
        }
        if (PlayerInventory::AreAnyNewVehiclesReclaimed() && !_shownReclaimScreen &&
            CanDoAction(UIActions::SetScreen) && ControllerHelper::IsScreenAvailable(CAR_RECLAIMED_SCREEN)) {
            // Set before the push, the flag keeps the modal to one showing until OnResetView
            // clears it, even if the vehicles still count as newly reclaimed.
            _shownReclaimScreen = true;
            TransitionScreen(UIActions::PushModal, CAR_RECLAIMED_SCREEN);
        }
        // The offline laps that wait go first.
        if (_checkToShowOTA && !PortalNeedsUpdate()) {
            _checkToShowOTA = false;
        } else if (_checkToShowOTA && CanDoAction(UIActions::SetScreen) && !IsScreenChangeWaiting()) {
            // Cleared even when the start screen is not available, so an update that cannot be
            // offered is not tried again each frame. While screens are busy neither branch runs
            // and the check stays armed.
            _checkToShowOTA = false;
            if (ControllerHelper::IsScreenAvailable(OTA_START_SCREEN))
                TransitionScreen(UIActions::SetScreen, OTA_START_SCREEN);
        }
    }

private:
    void WireButton(const Ref<Button>& button, void (HomeScreenController::*handler)()) {
        if (button)
            button->OnClick.Add(this, handler);
    }

    /// What a view made for this opening would set up as it is made.
    void BeginVisit() {
        DataManager& blackboard = DataManager::global();
        // With SELECTED_RACE unset, a refuel sent by RefuelPopUpScreenViewBehaviour carries
        // "Garage" as its context instead of the race chosen last.
        blackboard.UnSet(Keys::SELECTED_EVENT);
        blackboard.UnSet(Keys::SELECTED_RACE);
        blackboard.Set(Keys::PHYSEVENT_SCROLLERPOS, 0.f);
        if (!Context())
            return;
        Context()->InOrBeyondPreRaceGarage = false;

        // A way into a part of the game that this build lacks stays visibly shut.
        for (const auto& [button, target] : {std::pair{View->MetaDataButton, METADATA},
                                             {View->_garageButton, GARAGE_CAR_SELECT},
                                             {View->PhysicalPlayButton, PHYSICAL_PLAY_SELECTION},
                                             {View->DigitalPlayButton, EVENT_SELECT}})
            if (button)
                button->SetInteractable(ControllerHelper::IsScreenAvailable(target));

        ResetShowroomCamera();
        // Removing before adding keeps a single registration when an earlier one is still in
        // place.
        QXKitBehaviour::DeRegister(QXKitEvent::Type::PortalUpdateRequired, this,
                                   &HomeScreenController::OnPortalUpdateRequired);
        QXKitBehaviour::Register(QXKitEvent::Type::PortalUpdateRequired, this,
                                 &HomeScreenController::OnPortalUpdateRequired);
        if (const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance())
            hub->SetShouldBeInFastMode(false);
        // The manager calls this later, from outside the screen, so the captured reference is
        // tested before use; OnViewParked removes the callback.
        if (const auto& announcements = PlayerInventory::GenericAnnouncementManager())
            announcements->SetCheckUnacknowledgedRewards([self = Ref<HomeScreenController>(this)] {
                if (self)
                    self->ForceRewardCheck();
            });
        if (View->ShowdownRepresentation)
            View->ShowdownRepresentation->Initialize();
        // Hidden until OnActivationStart has asked the mixes manager, so a kept view does not show
        // the last visit's badge in the meantime.
        Show(View->NewMixImage, false);
    }

    // OnDeactivationStart removes both listeners too. Repeating it here covers a view that is
    // parked or torn down without having been deactivated.
    void EndVisit() {
        QXKitBehaviour::DeRegister(QXKitEvent::Type::PortalUpdateRequired, this,
                                   &HomeScreenController::OnPortalUpdateRequired);
        ShowdownManager::ShowdownsUpdated().Remove(this, &HomeScreenController::OnShowdownsUpdated);
    }

    /// A player without a car has neither its card nor its details.
    void ShowCar(const std::optional<CarData>& car) {
        if (View->_carRepresentation) {
            if (car)
                View->_carRepresentation->SetData(*car);
            // The data goes in before the card is activated, so it does not appear with the
            // previous car.
            View->_carRepresentation->GetObject().SetActive(car.has_value());
        }
        if (View->MetaDataButton)
            View->MetaDataButton->GetObject().SetActive(car.has_value());
    }

    static void Show(const Ref<SceneObject>& object, bool shown) {
        if (object)
            object->SetActive(shown);
    }

    void ResetShowroomCamera() const {
        const std::shared_ptr<Garage> garage = Context() ? Context()->Garage() : nullptr;
        if (garage && garage->GarageCameraBehaviour)
            garage->GarageCameraBehaviour->ResetCameraPosition();
    }

    void OnCarDetails() { TransitionScreen(UIActions::SetScreen, METADATA); }

    void InitShowdownCard() {
        const Ref<ShowdownRepresentationViewBehaviour>& card = View->ShowdownRepresentation;
        if (!card)
            return;
        // The callbacks outlive this method, so they capture the reference by value; the local
        // itself is gone when it returns.
        const Ref<HomeScreenController> self(this);
        card->SetCheckUnacknowledgedRewards([self] {
            if (self)
                self->StartRewardsSequence();
        });
        card->SetNoTeamChosen([self] {
            if (self)
                self->StartSequence(NimbraSequentialsHelper::CreateShowdownTeamSequence());
        });
        card->SetTeamChosen([self] {
            if (self)
                self->TransitionScreen(UIActions::SetScreen, SHOWDOWN_OVERVIEW);
        });
    }

    // Passes on the argument of the card's RequestUISuppress as it stands: true opens input, false
    // shuts it.
    void AllowInput(bool interactable) { AllowInputOnScreenAndTopBar(interactable); }

    void OnPhysicalPlay() { TransitionScreen(UIActions::SetScreen, PHYSICAL_PLAY_SELECTION); }

    void OnGarage() {
        // The first press after an activation records the visit and takes the badge away; the
        // exchange makes later presses skip this.
        if (std::exchange(_needsMixVersionUpdate, false)) {
            if (const Ref<MixesManager> mixes = SharedVars().MixesManager)
                mixes->DoGarageVisit();
            Show(View->NewMixImage, false);
        }
        StartSequence(NimbraSequentialsHelper::CreateCMSSequence(GARAGE_CAR_SELECT));
    }

    // There are three ways on, tested in this order. With bundles enabled, two active digital
    // careers lead to the selection, while a single one falls through. A pending prologue race
    // comes next. Otherwise the event list opens with the classic career.
    void OnDigitalPlay() {
        FTUEManager& ftue = *ApplicationBehaviour::FTUEManager();
        ftue.SetPlayerPickedCityFTUE(true);
        const auto& careers = PlayerInventory::CareerManager();
        const bool bundles = FeatureToggleService::Instance().IsFeatureEnabled(Features::BundleIAP);
        if (bundles && careers->GetAllActiveDigitalCareers().size() >= 2)
            return StartSequence(NimbraSequentialsHelper::CreateCMSSequence(DIGITAL_CAMPAIGN_SELECTION));
        if (ftue.IsPrologueRacePending_Home())
            return Context()->SwitchToPrologueGameplay();

        const std::optional<CareerData> classic = careers->GetClassicDigitalCareer();
        // The career is copied into shared ownership. With no classic career the pointer becomes
        // null, so an earlier choice does not linger.
        Context()->ChosenDigitalCareer = classic ? std::make_shared<CareerData>(*classic) : nullptr;
        StartSequence(NimbraSequentialsHelper::CreateCMSSequence(EVENT_SELECT));
    }

    void OnPortalUpdateRequired(const QXKitEvent& /*event*/) {
        // One report is enough, so the listener removes itself until BeginVisit adds it again. The
        // screen change is left to Update, which waits until screens can change.
        QXKitBehaviour::DeRegister(QXKitEvent::Type::PortalUpdateRequired, this,
                                   &HomeScreenController::OnPortalUpdateRequired);
        _checkToShowOTA = true;
    }

    static bool PortalNeedsUpdate() {
        const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
        // Without a hub or an update manager no update counts as required, which makes Update drop
        // its check.
        const auto* updates = hub ? hub->GetOtaUpdateManager().get() : nullptr;
        return updates && updates->IsUpdateRequired(OTAUpdateManager::Device::Portal);
    }

    void OnOfflineDataReceived(const QXKitEvent& /*event*/) { ShowOfflinePlay(); }

    /// The laps that the portal kept while the game was closed, as soon as the screens can change, as they cannot
    /// while home itself comes in.
    void ShowOfflinePlay() {
        // The conditions are tested when the callback runs, not when it is asked for, since the
        // data may have changed in between.
        WhenScreensCanChange([this] {
            const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
            if (hub && hub->HasOfflineDataToShow() && ControllerHelper::IsScreenAvailable(OFFLINE_PLAY_SCREEN))
                TransitionScreen(UIActions::SetScreen, OFFLINE_PLAY_SCREEN);
        });
    }

    bool AnyTooltipOpen() const { return View->_tooltipsActive && View->_tooltipsActive->AnyActive(); }

    static bool CanShow(const Ref<tooltip>& tip) { return tip && tip->CanShow(); }

    bool IsQueued(const Ref<tooltip>& tip) const {
        return std::ranges::find(_pendingTooltips, tip) != _pendingTooltips.end();
    }

    /// Opens the tooltip at once when none is open, else queues it behind the open one.
    void OfferTooltip(const Ref<tooltip>& tip) {
        if (!tip)
            return;
        if (!AnyTooltipOpen())
            tip->Activate();
        else if (!IsQueued(tip))
            _pendingTooltips.push_back(tip);
    }

    // The order of the steps is the order of rank, and each step sees what the one before it
    // opened. Say the home tooltip has just opened, missions are active and the store highlight is
    // set: missions and then store are queued, and Update opens them in that order.
    void HandleTooltips() {
        DataManager& blackboard = DataManager::global();
        const bool toStore = blackboard.TryGet(Keys::FTUE_HIGHLIGHT_HOME_STORE).value_or(false);
        blackboard.UnSet(Keys::FTUE_HIGHLIGHT_HOME_STORE);

        const ShowdownState showdown = CurrentShowdownState();
        // Before the first event is finished, a showdown without a chosen team forces its tooltip
        // open without asking CanShow. The home tooltip may then have to queue behind it.
        if (showdown == ShowdownState::ActiveTeamNotSelected && !IsFirstEventFinished() && View->_showdownsTooltip)
            View->_showdownsTooltip->ActivateForced();

        // The city tutorial shuts out the home and showdown branches below. Of its own two
        // tooltips, the pickup one gets its chance only when the city button's cannot be shown.
        if (ApplicationBehaviour::FTUEManager()->ShouldRestrictForCityFTUE()) {
            if (!AnyTooltipOpen() && CanShow(View->CityButtonToolTip))
                View->CityButtonToolTip->Activate();
            else if (!AnyTooltipOpen() && CanShow(View->_cityFTUEPickupTooltip))
                View->_cityFTUEPickupTooltip->Activate();
        } else if (!AnyTooltipOpen() && CanShow(View->HomeScreenToolTip)) {
            View->HomeScreenToolTip->Activate();
        } else if (AnyTooltipOpen() && !IsQueued(View->HomeScreenToolTip) && CanShow(View->HomeScreenToolTip)) {
            _pendingTooltips.push_back(View->HomeScreenToolTip);
        } else if (showdown == ShowdownState::ActiveTeamNotSelected && CanShow(View->_showdownsTooltip)) {
            // Reached only when the branches above have neither opened the home tooltip nor just
            // queued it. The showdown tooltip is queued even if nothing is open, and Update then
            // opens it.
            _pendingTooltips.push_back(View->_showdownsTooltip);
        }

        const auto& missions = PlayerInventory::MissionManager();
        if (missions && !missions->GetActiveMissions().empty())
            OfferTooltip(View->_missionsTooltip);
        if (toStore)
            OfferTooltip(View->ToStoreToolTip);
        // This tooltip is not queued: if another is open, it waits for a later run of this method.
        if (!AnyTooltipOpen() && PlayerInventory::GetStatInt(PlayerStats::PlayerLevel) >= 1 &&
            View->_driverProfileTooltip)
            View->_driverProfileTooltip->Activate();
    }

    // The tooltip of a showdown that is over is closed, and HandleTooltips then offers others in
    // its place. This cannot coincide with the announcements step, since FinishedClaimable is not
    // one of the closing states.
    void OnShowdownsUpdated() {
        const ShowdownState state = CurrentShowdownState();
        const Ref<tooltip>& showdownTip = View->_showdownsTooltip;
        bool closed = false;
        if (showdownTip && showdownTip->GetObject().ActiveSelf() &&
            (state == ShowdownState::Inactive || state == ShowdownState::FinishedUnclaimable)) {
            showdownTip->Deactivate();
            closed = true;
        }
        if (state == ShowdownState::FinishedClaimable) {
            Context()->CheckForNewAnnouncements();
            HandleAnnouncements();
        }
        if (closed)
            HandleTooltips();
    }

    // Called on activation and on showdown updates, so the IsRunning test keeps a second routine
    // from pushing the same modal while one still waits.
    void HandleAnnouncements() {
        const auto& announcements = Context() ? Context()->AnnouncementsManager() : nullptr;
        if (announcements && announcements->HasAnnouncementsToShow() && !_showAnnouncements.IsRunning())
            _showAnnouncements = View->StartRoutine(ShowAnnouncements());
    }

    Routine ShowAnnouncements() {
        // OnActivationStart can start this while home is still coming in, so the push has to wait
        // for the screens to settle.
        while (!CanDoAction(UIActions::SetScreen) || IsScreenChangeWaiting())
            co_await NextFrame{};
        TransitionScreen(UIActions::PushModal, ScreenEnums::ANNOUNCEMENTS);
    }

    // Shuts input and relies on CheckForUnclaimedRewards to open it again; the flag also ends that
    // routine's wait early.
    void ForceRewardCheck() {
        _forceToCheckReward = true;
        AllowInputOnScreenAndTopBar(false);
    }

    // One round is a wait, a pause until screens can change, and one look at the rewards. The end
    // time is fixed as the wait starts: begun at 10 seconds, it runs to 12 unless a forced check
    // comes first.
    Routine CheckForUnclaimedRewards() {
        while (true) {
            // A forced check cuts the wait short: the screen and the bar take no press until it has run.
            co_await While{
                [this, end = Time::Now() + RewardCheckSeconds] { return !_forceToCheckReward && Time::Now() < end; }};
            // The reward sequence takes the pending rewards with it, and a screen change asked for while a screen or
            // modal still comes or goes, as the news does after its claim, is dropped.
            while (!CanDoAction(UIActions::SetScreen) || IsScreenChangeWaiting())
                co_await NextFrame{};
            // An open message box or tooltip puts the rewards off to the next round, after a fresh
            // wait. Input shut by a forced check is given back below whether or not a sequence
            // started.
            if (PlayerInventory::PendingNotifications().RewardNotificationsToShow() &&
                UIMessageBox::CanShowMessageBox() && !tooltip::AnyTooltipsActive())
                StartRewardsSequence();
            if (std::exchange(_forceToCheckReward, false))
                AllowInputOnScreenAndTopBar(true);
        }
    }

    void StartRewardsSequence() {
        if (!_context)
            return;
        const ScreenSequence rewards =
            NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::None, SharedVars().CarFactory);
        if (rewards->IsEmpty())
            return;
        // With HOME as its end screen, the sequence leads back here once the rewards have been
        // shown.
        rewards->sequenceEndScreen = HOME;
        StartSequence(rewards, true);
    }

    bool _shownReclaimScreen = false;
    bool _checkToShowOTA = false;
    RoutineHandle _checkForUnclaimedRewards;
    RoutineHandle _showAnnouncements;
    bool _needsMixVersionUpdate = false;
    std::deque<Ref<tooltip>> _pendingTooltips;
    // True from ForceRewardCheck until the check has run; input stays shut for that time.
    bool _forceToCheckReward = false;
};

REGISTER_SCREEN(HomeScreenViewBehaviour, HomeScreenController);

} // namespace Nimbra
