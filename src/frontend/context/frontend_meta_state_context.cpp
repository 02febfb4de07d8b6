/*
 * Runs the front end from entry to exit: it loads shared assets, starts the scan services and
 * managers, opens the showroom and chooses the first screen. That choice depends on where the
 * player comes from and on a stack of the screens left behind, and rewards go before it. While
 * active, it updates the scanning, the portal listener and the garage each frame. Exit undoes the
 * entry's work but keeps the two mission and announcement managers for another entry. The
 * remaining methods hand over to other contexts with the data those need.
 */
#include "frontend/context/frontend_meta_state_context.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/routine_runner.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "ar/ar_meta_state_transition_data.h"
#include "backend/save/save_game_manager.h"
#include "carview/showroom/car_reveal_animator.h"
#include "carview/showroom/garage.h"
#include "carview/showroom/showdown_3d_showroom_container.h"
#include "content/assets/asset_manager_context.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/scene/scenes.h"
#include "frontend/context/ar_to_front_end_transition_data.h"
#include "frontend/context/controller_helper.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/targeted_missions_manager.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "loopway/loopway_transition_data.h"
#include "minigames/portal_arcade/portal_arcade_transition_data.h"
#include "progression/announcements/announcements_manager.h"
#include "race/context/gameplay_transition_data.h"

namespace Nimbra {

namespace {

using From = MetaStateContextType;

template <class Data>
std::shared_ptr<Data> WithLoadingSetup(std::string setup) {
    const auto data = std::make_shared<Data>();
    data->loadData = LoadingScreenTransitionData::For(std::move(setup));
    return data;
}

} // namespace

REGISTER_CONTEXT(Frontend, FrontendMetaStateContext);

FrontendMetaStateContext::FrontendMetaStateContext() = default;
// The car load runs on the shared routine runner, so it does not end with this object by itself.
FrontendMetaStateContext::~FrontendMetaStateContext() {
    _showroomCarLoad.Stop();
}

Ref<FrontendMetaStateContext> FrontendMetaStateContext::Current() {
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    return contexts ? contexts->GetCurrentContext().As<FrontendMetaStateContext>() : nullptr;
}

Routine FrontendMetaStateContext::EnterContextRoutine(AsyncResult result) {
    // Made before the first wait, because `Update` uses the scan service and the portal listener
    // without checking for them.
    StartScanServices();
    const auto transition = GetTransitionData<FrontendTransitionData>();
    if (transition && transition->LoadCommonBundles)
        co_await Definitions::LoadCommonAssetBundles(false, SharedVars().DynamicAssetManager);
    co_await Definitions::LoadMetagameCommon(SharedVars().DynamicAssetManager);
    // Exit removes this handler again; the two calls must stay paired.
    ShowdownManager::ShowdownAssetLoadRequired().Add(this, &FrontendMetaStateContext::ShowdownAssetLoadEvent);

    co_await StartManagers();
    ChooseDigitalCareer();
    OpenShowroom();
    // Must come before `ReturningToFrontend`: this clears `UI_RACE_GARAGE`, and a return from a
    // race may then set it to true.
    PrepareBlackboard();
    AssetManagerContext::MetaLayerAssetManagerContext().Init(ApplicationBehaviour::AssetManager(), "Meta Layer");
    if (const Ref<ShowdownManager> showdowns = SharedVars().ShowdownManager)
        co_await showdowns->LoadTeamResourcesAsync();
    // The announcements were only started earlier, on a routine of their own, so this is where
    // entry waits for them to be ready.
    co_await _announcementsManager->WaitForInit();
    co_await _targetedMissionsManager->WaitForInit();
    // Searches the showroom's scene, so it has to follow `OpenShowroom`.
    OpenShowdownShowroom();

    // Coming from the boot's download screen, the loading screen may still be on its way in.
    while (!CanTransition())
        co_await NextFrame{};
    // Without transition data, no first screen is set and no showroom car is loaded here.
    if (transition)
        ReturningToFrontend(*transition);
    InOrBeyondPreRaceGarage = false;
    result->SetSuccess();
}

Routine FrontendMetaStateContext::ExitContextRoutine(AsyncResult result) {
    _frontendScanFunctions->DeInit();
    // Stopped before the showroom closes, because the load works on the garage that closing takes
    // away.
    _showroomCarLoad.Stop();
    StopListeningForPortalDisconnect();
    ShowdownManager::ShowdownAssetLoadRequired().Remove(this, &FrontendMetaStateContext::ShowdownAssetLoadEvent);
    CloseShowroom();
    // The manager is shut down but not released, so a later entry on this context reattaches it
    // instead of building a new one.
    if (_announcementsManager)
        _announcementsManager->DeInit();
    AssetManagerContext::MetaLayerAssetManagerContext().DeInit();
    if (const Ref<ShowdownManager> showdowns = SharedVars().ShowdownManager)
        showdowns->UnloadTeamResources(true);
    co_await NextFrame{};
    if (_showdown3DShowroomContainer)
        _showdown3DShowroomContainer->DeInit();
    _showdown3DShowroomContainer = nullptr;
    result->SetSuccess();
}

void FrontendMetaStateContext::Update(float /*dt*/) {
    _portalDisconnectListener->Update();
    _carScanService->Update();
    // The garage exists only between opening and closing the showroom, while updates can come
    // outside that span.
    if (_garage)
        _garage->SetCurrentScreen(CurrentTopScreenId());
}

void FrontendMetaStateContext::LateTick(float /*dt*/) {
    if (_garage)
        _garage->LateUpdate();
}

std::string FrontendMetaStateContext::CurrentTopScreenId() const {
    const Ref<NimbraUIScreenManager> screens = SharedVars().ScreenManager;
    const Ref<IUIScreenController> top = screens ? screens->GetCurrentTopScreen() : nullptr;
    // A top screen without a view counts as no screen and gives an empty name.
    return top && top->BaseView() ? top->ScreenID() : std::string();
}

void FrontendMetaStateContext::StartScanServices() {
    _carScanService = std::make_shared<Nimbra::CarScanService>();
    _frontendScanFunctions = std::make_shared<Nimbra::FrontendScanFunctions>(*this, *_carScanService);
    _frontendScanFunctions->Init();
    _portalDisconnectListener =
        std::make_unique<NimbraPortalDisconnectListener>(this, SharedVars().ScreenManager, nullptr);
}

// Managers left from an earlier entry are used again. The missions are initialised first and
// waited for, since the announcements are given them. The announcements start without a wait,
// which lets the rest of the entry go on meanwhile.
Routine FrontendMetaStateContext::StartManagers() {
    if (!_targetedMissionsManager) {
        _targetedMissionsManager = std::make_shared<Nimbra::TargetedMissionsManager>();
        co_await _targetedMissionsManager->Initialize();
    }
    if (!_announcementsManager) {
        _announcementsManager = std::make_shared<Nimbra::AnnouncementsManager>();
        RoutineRunner::StartRoutine(_announcementsManager->Initialize(
            SharedVars().MixesManager, PlayerInventory::ShowdownManager(), _targetedMissionsManager,
            PlayerInventory::GenericAnnouncementManager(), SharedVars().FTUEManager,
            ApplicationBehaviour::SaveGameManager(), SharedVars().DynamicAssetManager));
    } else {
        _announcementsManager->Reattach(ApplicationBehaviour::SaveGameManager());
    }
}

void FrontendMetaStateContext::ChooseDigitalCareer() {
    // A seasonal career with no time left has ended and gives way to the classic one. A choice
    // that is still running is kept, and without a classic career the choice becomes null.
    const bool ended = ChosenDigitalCareer && ChosenDigitalCareer->Seasonal() &&
                       ChosenDigitalCareer->TimeRemaining() <= TimeSpan::zero();
    if (ChosenDigitalCareer && !ended)
        return;
    const std::optional<CareerData> classic = PlayerInventory::CareerManager()->GetClassicDigitalCareer();
    ChosenDigitalCareer = classic ? std::make_shared<CareerData>(*classic) : nullptr;
}

void FrontendMetaStateContext::OpenShowroom() {
    _garage = std::make_shared<Nimbra::Garage>();
    _garage->SetUIBackgroundController(SharedVars().UIBackgroundController);
    AsyncRequestResult opened;
    _garage->Init(opened);
    // A failure is only logged. Entry goes on, and the garage object stays in place for the code
    // that uses it.
    if (!opened.DidSucceed)
        Log::Error("The showroom could not be opened: {}", opened.ErrorMessage);
    _garage->SetCurrentScreen(CurrentTopScreenId());
    // The showdown manager gets a plain pointer that does not keep the garage alive, so
    // `CloseShowroom` has to reset it.
    if (const Ref<ShowdownManager> showdowns = SharedVars().ShowdownManager)
        showdowns->GarageService = _garage.get();

    _carRevealAnimator = std::make_shared<Nimbra::CarRevealAnimator>();
    _carRevealAnimator->Init(_garage.get());
}

void FrontendMetaStateContext::OpenShowdownShowroom() {
    // The first container found under any root of the scene is used. If there is none, the member
    // stays null, which exit allows for.
    for (const Ref<SceneObject>& root : Scenes::RootObjects(Garage::ShowRoomSceneName)) {
        if (const auto found = root->GetComponentsInChildren<Nimbra::Showdown3DShowroomContainer>(); !found.empty()) {
            _showdown3DShowroomContainer = found.front();
            _showdown3DShowroomContainer->Init();
            return;
        }
    }
}

void FrontendMetaStateContext::CloseShowroom() {
    // The animator was given a plain pointer to the garage, so it is shut down while the garage
    // still exists.
    if (_carRevealAnimator)
        _carRevealAnimator->DeInit();
    _carRevealAnimator = nullptr;
    if (_garage) {
        AsyncRequestResult closed;
        _garage->DeInit(closed);
    }
    _garage = nullptr;
    if (const Ref<ShowdownManager> showdowns = SharedVars().ShowdownManager)
        showdowns->GarageService = nullptr;
}

void FrontendMetaStateContext::PrepareBlackboard() {
    DataManager& blackboard = DataManager::global();
    blackboard.Set(Keys::EVENTSELECT_SCROLLERPOS, 0.f);
    blackboard.Set(Keys::PHYSEVENT_SCROLLERPOS, 0.f);
    blackboard.Set(Keys::UI_RACE_GARAGE, false);
    // A car that is already named stays chosen. Only when none is does one of the player's digital
    // cars get picked at random.
    if (blackboard.ContainsKey(Keys::UI_CAR_GARAGE_CARDATA))
        return;

    const std::vector<CarData> owned =
        PlayerInventory::GetAllCarData({.IsInstance = true, .InstanceTypes = {CarInstanceType::Digital}});
    if (owned.empty())
        return;
    const std::string& id = owned[Random::Range(0, static_cast<int>(owned.size()))].InstanceID();
    // Leaves the key unset rather than naming a car that cannot be found.
    if (id != "INVALID")
        blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, id);
}

// The load runs on its own routine, as a plain event handler cannot wait for it.
void FrontendMetaStateContext::ShowdownAssetLoadEvent() {
    if (const Ref<ShowdownManager> showdowns = SharedVars().ShowdownManager)
        RoutineRunner::StartRoutine(showdowns->LoadTeamResourcesAsync());
}

void FrontendMetaStateContext::ReturningToFrontend(FrontendTransitionData& transition) {
    // Called even when `ScreenForReturn` then replaces its answer, because it also does work that
    // must not be skipped: it completes the prologue, takes screens off the flow stack and records
    // the car from AR.
    FirstScreen first = ChooseFirstScreen(transition);
    if (transition.ScreenForReturn) {
        first = {*transition.ScreenForReturn, transition.DataForReturn};
        ReduceFlowStackUntil(*transition.ScreenForReturn);
    }

    const ScreenSequence rewards =
        NimbraSequentialsHelper::CreateRewardsSequence(transition.ReturningFrom, SharedVars().CarFactory);
    if (!rewards->IsEmpty()) {
        // Rewards are shown first and then lead on to the screen chosen above. After a race that
        // would return to `RACE_SELECT`, the reward screens come up and the sequence ends there. A
        // name that is no known screen ends at `HOME`. The old screen and its data must be stored
        // before `first` is overwritten.
        rewards->sequenceEndScreen = ParseEnum<ScreenEnums>(first.screen.Value).value_or(ScreenEnums::HOME);
        rewards->sequenceEndTransitionData = first.data;
        first = {rewards->Pop(), rewards};
    }
    TransitionScreen(nullptr, UIActions::SetScreen, first.screen.Value, first.data);

    // Asked after the first screen is chosen, since a return from AR may have just named another
    // car. The handle is kept so that exit can stop the load.
    if (const std::optional<CarData> car = ControllerHelper::ShowroomCar())
        _showroomCarLoad = RoutineRunner::StartRoutine(_garage->LoadSelectedCar(NewResult(), car->Instance()));
}

FrontendMetaStateContext::FirstScreen FrontendMetaStateContext::ChooseFirstScreen(FrontendTransitionData& transition) {
    switch (transition.ReturningFrom) {
    case From::None:
        return {};
    case From::Gameplay:
        return {ReturnFromGameplay()};
    case From::AR:
        // The car shown in AR becomes the garage's car; after that, AR returns like the modes
        // below.
        if (const auto* ar = dynamic_cast<ARToFrontEndTransitionData*>(&transition); ar && ar->_carData)
            DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, ar->_carData->InstanceID());
        [[fallthrough]];
    case From::Loopway:
    case From::Slingshot:
    case From::SpeedTrap:
    case From::FreePlay:
    case From::AgileMode:
    case From::PortalArcade:
    case From::RaillexLapMode:
        return ReturnToScreenLeft();
    case From::RaillexBin:
        return ReturnFromGuidedBuild(std::exchange(transition.DataForReturn, nullptr));
    // A context that can lead back here needs a case of its own, or entering the front end throws.
    default:
        throw std::out_of_range("ReturningFrom");
    }
}

ScreenEnums FrontendMetaStateContext::ReturnFromGameplay() {
    DataManager& blackboard = DataManager::global();
    const std::optional<std::string> event = blackboard.TryGet(Keys::SELECTED_EVENT);
    // Remembered here because the choice of screen below still depends on it after the prologue
    // has been marked complete.
    const bool wasPrologue = SharedVars().FTUEManager->IsPrologueRacePending_Home();
    if (wasPrologue) {
        SharedVars().FTUEManager->MarkPrologueRaceComplete();
        // The warm-up lap is run once: kept only until the next save, it would come back after a game that ends
        // without one.
        if (const Ref<SaveGameManager> saves = ApplicationBehaviour::SaveGameManager())
            saves->RequestSaveToServer();
    }

    ScreenEnums screen = wasPrologue ? ScreenEnums::HOME : ScreenEnums::RACE_SELECT;
    // A finished event wins over both other choices, even after the prologue. An unfinished one
    // leaves `HOME` after the prologue and `RACE_SELECT` after any other race.
    if (event && EventData(*event).Finished())
        screen = ScreenEnums::EVENT_SELECT;
    if (screen == ScreenEnums::RACE_SELECT)
        blackboard.Set(Keys::UI_RACE_GARAGE, true);
    ReduceFlowStackUntil(screen);
    return screen;
}

FrontendMetaStateContext::FirstScreen FrontendMetaStateContext::ReturnToScreenLeft() {
    const std::optional<NimbraFlowTransitionData> left = PopFlowStack();
    // With nothing on the flow stack, the default first screen is used.
    return left ? FirstScreen{left->Identifier, left->Data} : FirstScreen{};
}

// Rebuilds the way back by hand. With a sequence to show, the stack holds the play selection and
// above it the raceway menu. Without one, the raceway menu is itself the first screen, so it is
// not stacked.
FrontendMetaStateContext::FirstScreen FrontendMetaStateContext::ReturnFromGuidedBuild(UITransitionDataPtr data) {
    ReduceFlowStackUntil(ScreenEnums::PHYSICAL_PLAY_SELECTION);
    AddToFlowStack({EnumName(ScreenEnums::PHYSICAL_PLAY_SELECTION), nullptr, UIActions::SetScreen});

    // Data that is null or of another type gives null here, and the raceway menu opens.
    const auto sequence = std::dynamic_pointer_cast<NimbraSequentialScreenTransitionData>(data);
    if (!sequence)
        return {ScreenEnums::RACEWAY_MENU};
    AddToFlowStack({EnumName(ScreenEnums::RACEWAY_MENU), nullptr, UIActions::SetScreen});
    // The first screen is taken off the sequence, and the same object goes along as data with the
    // screens that remain.
    return {sequence->Pop(), sequence};
}

// Usable only once entry has created the scan functions; the pointer is not checked.
void FrontendMetaStateContext::EnableScanning(Ref<IUIScreenController> screen) {
    _frontendScanFunctions->EnableScanning(screen);
}

void FrontendMetaStateContext::DisableScanning() {
    _frontendScanFunctions->DisableScanning();
}

void FrontendMetaStateContext::CheckForNewAnnouncements() {
    if (_announcementsManager)
        _announcementsManager->CheckForAnnouncements();
}

// This sets only a flag. The listener itself runs from `Update`, whether or not the flag is set.
void FrontendMetaStateContext::StartListeningToPortalDisconnect() {
    _portalDisconnectListener->EnablePortalDisconnectScanning = true;
}

void FrontendMetaStateContext::StopListeningForPortalDisconnect() {
    _portalDisconnectListener->EnablePortalDisconnectScanning = false;
}

void FrontendMetaStateContext::SwitchToGameplay() {
    SwitchContext(MetaStateContextType::Gameplay, WithLoadingSetup<GameplayTransitionData>("Race"));
}

void FrontendMetaStateContext::SwitchToPrologueGameplay() {
    // Without a digital car the player stays in the front end, and no race start is reported.
    if (!ControllerHelper::PrepareForPrologueRace())
        return;
    if (auto* analytics = Analytics())
        analytics->PostPrologRaceStartEvent();
    SwitchContext(MetaStateContextType::Gameplay, WithLoadingSetup<GameplayTransitionData>("Splash"));
}

void FrontendMetaStateContext::SwitchToLoopway() {
    SwitchContext(MetaStateContextType::Loopway, WithLoadingSetup<LoopwayTransitionData>("Loopway"));
}

void FrontendMetaStateContext::SwitchToPortalArcade(MiniGames game) {
    const auto data = std::make_shared<PortalArcadeTransitionData>();
    data->MiniGame = game;
    SwitchContext(MetaStateContextType::PortalArcade, data);
}

void FrontendMetaStateContext::SwitchToAR() {
    const auto data = std::make_shared<ARMetaStateTransitionData>();
    data->_carData = ControllerHelper::ShowroomCar();
    // AR needs a car to show, so without one nothing happens.
    if (data->_carData)
        SwitchContext(MetaStateContextType::AR, data);
}

// Wraps a switch as a callback without arguments: given
// `&FrontendMetaStateContext::SwitchToLoopway`, it returns a function that makes that switch when
// called. The callback holds a `Ref` to the context instead of a bare `this`.
std::function<void()> FrontendMetaStateContext::SwitchAction(void (FrontendMetaStateContext::*operation)()) {
    return [context = Ref<FrontendMetaStateContext>(this), operation] { ((*context).*operation)(); };
}

} // namespace Nimbra
