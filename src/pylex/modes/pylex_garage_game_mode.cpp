/*
 * Runs the garage as a state machine that `OnUpdate` advances. `TryRequestHub` records a wish;
 * `OnUpdate` waits for the car to settle, lets the active hub exit and plays the timeline whose
 * callback makes the requested hub active. The same update then picks one target car, hands it to
 * the car controller, and passes the controller's resulting state to the hubs and the attract
 * animations. `OnInit` must have built the parts before a request or an active update.
 */
#include "pylex/modes/pylex_garage_game_mode.h"

#include "engine/core/random.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/core/pylex_portal_state.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"

namespace Pylex {

// `None` (-1) and `Count` (4) fall outside the four names and give an empty string; `CarWash` (2)
// gives "CarWash". `HubFromName` turns the name back into the hub.
std::string PylexGarageGameMode::HubName(Hub hub) {
    const int index = static_cast<int>(hub);
    return index >= 0 && index < static_cast<int>(HubNames.size()) ? std::string(HubNames[static_cast<size_t>(index)])
                                                                   : std::string();
}

PylexGarageGameMode::Hub PylexGarageGameMode::HubFromName(std::string_view name) {
    for (size_t index = 0; index < HubNames.size(); ++index) {
        if (EqualsIgnoreCase(HubNames[index], name))
            return static_cast<Hub>(index);
    }
    return Hub::None;
}

// Null for `None` and `Count`, and for each hub before `OnInit` and after `OnDeInit`, when the
// slots are empty. Callers therefore test the result.
PylexGarageHub* PylexGarageGameMode::HubOf(Hub hub) const {
    const int index = static_cast<int>(hub);
    return index >= 0 && index < static_cast<int>(Hub::Count) ? _garageHubList[static_cast<size_t>(index)] : nullptr;
}

bool PylexGarageGameMode::ShouldHomeButtonBeActive() const {
    return _requestedHub == Hub::None ? _activeHub != Hub::Collection : _requestedHub != Hub::Collection;
}

// A car still in transition counts as stationary while the controller holds at the end of its
// animation queue; having no controller counts too.
bool PylexGarageGameMode::IsCarStationary() const {
    return !_carController || !_carController->IsTransitioning() || _carController->IsHoldingAtEndOfAnimationQueue();
}

// The limit of 3 matches `IsCarProlongedStationary`, which asks for more than 2, so both change on
// the third still update in a row. The two numbers must be changed together.
bool PylexGarageGameMode::RequestingHideUI() const {
    return (_carController && _carController->RequestingHideUI()) ||
           (_attractAnimations && _attractAnimations->IsPlaying()) || _transitioningBetweenHubs || !IsCarStationary() ||
           _carStationaryCount < 3 || _activeHub == Hub::Intro;
}

void PylexGarageGameMode::OnInit() {
    _activeHub = Hub::None;
    _behaviour = Behaviour().As<PylexGarageGameModeBehaviour>();
    // Checked before the parts are built. The intro's behaviour is not among those tested, so the
    // intro hub can be handed an empty one.
    if (!_behaviour || !_behaviour->CollectionBehaviour() || !_behaviour->CarWashBehaviour() ||
        !_behaviour->WheelChangeBehaviour())
        throw LoadError("the garage needs its collection, car wash and wheel change");
    if (_behaviour->MainCarRootReplaceBehaviour())
        _behaviour->MainCarRootReplaceBehaviour()->GetObject().SetActive(false);
    _hubAnimations = std::make_unique<PylexGarageHubAnimations>();
    _carController = std::make_unique<PylexGarageCarController>();
    _attractAnimations = std::make_unique<PylexAttractAnimations>();
    _introHub = std::make_unique<PylexIntroHub>();
    _collection = std::make_unique<PylexCollection>();
    _wheelChange = std::make_unique<PylexWheelChange>();
    _carWash = std::make_unique<PylexCarWash>();
    // The order must follow the `Hub` values, since `HubOf` indexes with them: slot 2 is the car
    // wash and slot 3 the wheel change.
    _garageHubList = {_introHub.get(), _collection.get(), _carWash.get(), _wheelChange.get()};
    _reusableAttractIndexList.clear();

    // The second callback is what makes a hub active: `OnUpdate` plays the timeline named after
    // the requested hub, and the name comes back here. In the third, an unknown name finds no hub
    // but still stops the attract animation.
    _hubAnimations->Init(
        _behaviour, [this] { StopAttract(); }, [this](const std::string& name) { StartEnteringHub(HubFromName(name)); },
        [this](const std::string& name) {
            if (PylexGarageHub* hub = HubOf(HubFromName(name)))
                hub->FinishedExitingHub();
            StopAttract();
        });
    const int layer = SubScene() ? SubScene()->RenderLayer() : 0;
    _carController->Init(_behaviour, CarLoader(), &_behaviour->AudioSwapList(), layer, [this] { StopAttract(); });
    _attractAnimations->Init(_timeToAttractAnimations, HardwareBackButton());
    const auto initHub = [&](PylexGarageHub& hub, Hub which, Ref<PylexGarageHubBehaviour> behaviour) {
        hub.Init(HubName(which), behaviour, CarRecords(), CarLoader(), SaveGame(), VOManager(), TelemetryTracker(),
                 PylexGameMode::DynamicAssetManager(), layer);
    };
    initHub(*_introHub, Hub::Intro, _behaviour->IntroBehaviour());
    initHub(*_collection, Hub::Collection, _behaviour->CollectionBehaviour());
    initHub(*_wheelChange, Hub::WheelChange, _behaviour->WheelChangeBehaviour());
    initHub(*_carWash, Hub::CarWash, _behaviour->CarWashBehaviour());
    _collectionFirstSeenCarScanVOList.Init(_behaviour->CollectionFirstSeenCarScanVOIdList(), false, VOManager());
    _collectionSeenBeforeCarScanVOList.Init(_behaviour->CollectionSeenBeforeCarScanVOList(), false, VOManager());
    _wheelChangeCarScanVOList.Init(_behaviour->WheelChangeCarScanVOList(), false, VOManager());
    _carWashCarScanVOList.Init(_behaviour->CarWashCarScanVOList(), false, VOManager());
}

// Shuts the parts down in the reverse of the order in which `OnInit` initialised them. The null
// tests let it run when `OnInit` threw before building them.
void PylexGarageGameMode::OnDeInit() {
    if (_behaviour && _behaviour->MainCarRootReplaceBehaviour())
        _behaviour->MainCarRootReplaceBehaviour()->DestroyCarObjectsAndReset();
    _carWashCarScanVOList.DeInit();
    _wheelChangeCarScanVOList.DeInit();
    _collectionSeenBeforeCarScanVOList.DeInit();
    _collectionFirstSeenCarScanVOList.DeInit();
    for (PylexGarageHub* hub :
         {static_cast<PylexGarageHub*>(_carWash.get()), static_cast<PylexGarageHub*>(_wheelChange.get()),
          static_cast<PylexGarageHub*>(_collection.get()), static_cast<PylexGarageHub*>(_introHub.get())}) {
        if (hub)
            hub->DeInit();
    }
    if (_attractAnimations)
        _attractAnimations->DeInit();
    if (_carController)
        _carController->DeInit();
    if (_hubAnimations)
        _hubAnimations->DeInit();
    // Cleared before the hubs are destroyed so that `HubOf` gives null instead of a dangling
    // pointer.
    _garageHubList = {};
    _carWash.reset();
    _wheelChange.reset();
    _collection.reset();
    _introHub.reset();
    _attractAnimations.reset();
    _carController.reset();
    _hubAnimations.reset();
    _behaviour = {};
    _requestedHub = _activeHub = Hub::None;
}

// `_collection` stands for all the parts, which `OnInit` builds together. `_intro`, `_introTimer`
// and `_showIntroCar` keep their values across a reset.
void PylexGarageGameMode::OnReset() {
    if (!_collection)
        return;
    _collection->Reset();
    _wheelChange->Reset();
    _carWash->Reset();
    _hubAnimations->Reset();
    _carController->Reset();
    _attractAnimations->Reset();
    _requestHubReason.clear();
    _transitioningBetweenHubs = false;
    _lastPortalAPN = 0;
    // `TryRequestHub` refuses the hub that is already active, so without this a restart from the
    // collection could not request the collection again.
    _requestedHub = _activeHub = Hub::None;
    _firstUpdate = true;
    _carStationaryCount = 0;
}

void PylexGarageGameMode::OnStart(const std::string& reason) {
    _lastPortalAPN = 0;
    _timeOffPortal = 0;
    _carStationaryCount = 0;
    _lastSeenVOCarApn = 0;
    _firstUpdate = true;
    if (StartCount() == 1) {
        _intro = true;
        TryRequestHub(Hub::Intro, reason);
    } else {
        TryRequestHub(Hub::Collection, reason);
    }
}

void PylexGarageGameMode::OnFinished() {
    if (PylexTelemetryTracker* telemetry = TelemetryTracker()) {
        telemetry->EndGameRound();
        telemetry->EndGame();
    }
}

void PylexGarageGameMode::OnFocusChanged(bool hasFocus) {
    for (PylexGarageHub* hub :
         {static_cast<PylexGarageHub*>(_carWash.get()), static_cast<PylexGarageHub*>(_wheelChange.get()),
          static_cast<PylexGarageHub*>(_collection.get())}) {
        if (hub)
            hub->SetHasFocus(hasFocus);
    }
}

void PylexGarageGameMode::StopAttract() {
    if (_attractAnimations)
        _attractAnimations->ResetTimerAndStopIfPlaying();
}

void PylexGarageGameMode::Interacted() {
    StopAttract();
    if (PylexTelemetryTracker* telemetry = TelemetryTracker())
        telemetry->IncrementInteractions();
}

// Returns true when the request is taken, not when the hub is reached. During a hub change another
// request is refused, not queued, and so is one for the active hub.
bool PylexGarageGameMode::TryRequestHub(Hub hub, const std::string& reason) {
    if (_hubAnimations->IsPlaying() || _transitioningBetweenHubs || hub == Hub::None || hub == Hub::Count ||
        hub == _activeHub)
        return false;
    if (PylexGarageHub* active = HubOf(_activeHub))
        active->PrepareToExitHub();
    _requestedHub = hub;
    _requestHubReason = reason;
    _transitioningBetweenHubs = true;
    return true;
}

void PylexGarageGameMode::StartEnteringHub(Hub hub) {
    const std::string reason = std::exchange(_requestHubReason, std::string());
    _activeHub = hub;
    _requestedHub = Hub::None;
    if (PylexGarageHub* entering = HubOf(hub)) {
        entering->StartEnteringHub(reason);
        _lastSelectedAttractIndex = -1;
        StopAttract();
        _attractAnimations->SetAttractAnimations(entering->AttractPlayerableDirectorDataList(),
                                                 [this] { return SelectNextAttractAnimationIndex(); });
    }
}

void PylexGarageGameMode::FinishedEnteringHub(Hub hub) {
    if (PylexGarageHub* entered = HubOf(hub)) {
        entered->FinishedEnteringHub();
        OnHubFinishedEntering(HubName(hub));
    }
}

// Picks among the active hub's focus codes whose condition holds now. The result is a position in
// that list and serves as the choice among the hub's directors, so both lists must keep the same
// order.
int PylexGarageGameMode::SelectNextAttractAnimationIndex() {
    const PylexGarageHub* hub = HubOf(_activeHub);
    _reusableAttractIndexList.clear();
    const int64_t middle = _carController ? _carController->CurrentAPN() : 0;
    if (hub) {
        const std::vector<std::string>& focus = hub->AttractFocusList();
        for (int index = 0; index < static_cast<int>(focus.size()); ++index) {
            const std::string& code = focus[static_cast<size_t>(index)];
            bool eligible = false;
            // An empty code is eligible at all times. "b3" asks whether bay index 2 is open, since
            // '3' is 51 and 51 - 49 = 2. A two-character code starting with "c" needs a car in the
            // middle, one starting with "e" needs none. Codes of other lengths are skipped.
            if (code.empty())
                eligible = true;
            else if (code.size() == 2) {
                const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(code[0])));
                if (kind == 'b')
                    eligible = _collection->IsBayOpen(code[1] - 49);
                else if (kind == 'c')
                    eligible = middle >= 1;
                else if (kind == 'e')
                    eligible = middle <= 0;
            }
            if (eligible)
                _reusableAttractIndexList.push_back(index);
        }
    }
    int selected = 0;
    if (_reusableAttractIndexList.size() == 1) {
        selected = _reusableAttractIndexList.front();
    } else if (_reusableAttractIndexList.size() > 1) {
        const int count = static_cast<int>(_reusableAttractIndexList.size());
        selected = _reusableAttractIndexList[static_cast<size_t>(Engine::Random::Range(0, count))];
        // Avoids the same choice twice running; the limit of 100 bounds the loop, after which a
        // repeat is accepted.
        for (int redraw = 0; redraw < 100 && selected == _lastSelectedAttractIndex; ++redraw)
            selected = _reusableAttractIndexList[static_cast<size_t>(Engine::Random::Range(0, count))];
    }
    _lastSelectedAttractIndex = selected;
    return selected;
}

// Asks for one line when a different car arrives. Car A, an empty middle, then A again gives one
// request, because an empty middle returns early and leaves A remembered; A, B, A gives three.
void PylexGarageGameMode::UpdateCarSeenVO() {
    const int64_t apn = _carController->CurrentAPN();
    if (apn <= 0 || apn == _lastSeenVOCarApn)
        return;
    switch (_activeHub) {
    case Hub::WheelChange:
        _wheelChangeCarScanVOList.PlayNextIfNoQueue();
        break;
    case Hub::CarWash:
        _carWashCarScanVOList.PlayNextIfNoQueue();
        break;
    case Hub::Collection:
        if (CarRecords() && CarRecords()->GetCarSeenCount(apn) == 1)
            _collectionFirstSeenCarScanVOList.PlayNextIfNoQueue();
        else
            _collectionSeenBeforeCarScanVOList.PlayNextIfNoQueue();
        break;
    // The car is still remembered below, so one first seen in the intro gets no line when the next
    // hub becomes active.
    default:
        break;
    }
    _lastSeenVOCarApn = apn;
}

void PylexGarageGameMode::OnUpdate(float dt) {
    if (!IsActive() || !_behaviour)
        return;
    if (!HasFocus())
        _leftArmOnScreenButtonDown = _rightArmOnScreenButtonDown = false;
    _hubAnimations->Update(dt);
    if (_intro) {
        // A running timeline or hub change would make `TryRequestHub` refuse, so both are ruled
        // out first; clearing `_intro` right after then does not lose the request.
        if (!_transitioningBetweenHubs && !_hubAnimations->IsPlaying() && !_carController->IsTransitioning() &&
            _introTimer > _timeToHoldIntro) {
            TryRequestHub(Hub::Collection, "StartApp");
            _intro = false;
        }
        _introTimer += dt;
    }
    _carStationaryCount = IsCarStationary() ? _carStationaryCount + 1 : 0;

    // Tried again each update until the change is complete. The count has to be 3 or more, unless
    // this is the first update after a start.
    if (_transitioningBetweenHubs && !_hubAnimations->IsPlaying() &&
        (_carStationaryCount > _allowHubTransitionsAfterCarStationaryCount || _firstUpdate)) {
        if (_requestedHub == Hub::None || _requestedHub == _activeHub) {
            if (_activeHub != Hub::None) {
                FinishedEnteringHub(_activeHub);
                // Lowered after the call, so a request made from inside `OnHubFinishedEntering` is
                // refused.
                _transitioningBetweenHubs = false;
            }
        } else {
            PylexGarageHub* active = HubOf(_activeHub);
            if (!active || active->IsReadyToStartExitingHub()) {
                if (active)
                    active->StartExitingHub();
                _hubAnimations->TryPlayAnimation(HubName(_requestedHub), PylexGarageHubAnimations::Type::In);
            }
        }
    }

    // The target is settled by rules in rising order of priority: the portal or default car, the
    // held target, the intro car, and last the foam. 0 means no car.
    int64_t desired = 0;
    const PylexCarEvent onPortal =
        ReadablePortalState() ? ReadablePortalState()->CarOnPortal() : PylexCarEvent::Invalid;
    if (onPortal.IsValid() && onPortal.GetUsableAPN() >= 1) {
        desired = onPortal.GetUsableAPN();
        _timeOffPortal = 0;
    } else {
        // The time runs in every hub, so entering the car wash after 5 seconds with an empty
        // portal brings the default car without a further 4 second wait.
        _timeOffPortal += dt;
        if (_timeOffPortal > _timeUntilBringInDCC && (_activeHub == Hub::CarWash || _activeHub == Hub::WheelChange))
            desired = DefaultCarApn;
    }
    // Keeps the previous target so that the car does not change without focus or during a hub
    // timeline. The controller's first update is exempt from the timeline rule.
    if (!HasFocus() || (_hubAnimations->IsPlaying() && !_carController->FirstUpdate()))
        desired = _lastPortalAPN;
    if (_showIntroCar)
        desired = _introCarApn;
    if (_activeHub == Hub::CarWash && _requestedHub != Hub::None && _carWash->IsFoamActive())
        desired = 0;
    _lastPortalAPN = desired;

    const bool useJack = _activeHub == Hub::WheelChange && _carController->GetCarInstance();
    if (_activeHub == Hub::Collection && !_transitioningBetweenHubs && _showIntroCar)
        _showIntroCar = false;
    // Also true when the first update after a start wants the car that was last displayed; that
    // car then gets neither fancy animations nor a scan line.
    const bool introLike = _firstUpdate && desired == _lastDisplayedAPN ? true : _intro;

    _carController->DesiredAPN(desired);
    _carController->UseJack(useJack && (_requestedHub == Hub::None || _requestedHub == Hub::WheelChange));
    _carController->InCollectionHub(_activeHub == Hub::Collection);
    _carController->UseFancyAnimations(_activeHub == Hub::Collection && _requestedHub == Hub::None && !introLike);
    _carController->CanCarDriveAway(_wheelChange->GetNumberOfWheelsRemoved() == 0);
    _carController->Update(dt);
    _lastDisplayedAPN = _carController->CurrentAPN();

    // In the intro, or with that same car, the loading screen stays until the car is stationary;
    // otherwise it may go at once.
    if (!introLike || IsCarStationary())
        SetReadyToHideLoadingScreen(true);
    // Has to precede `UpdateCarSeenVO`, which then takes this car as already announced.
    if (introLike)
        _lastSeenVOCarApn = desired;
    UpdateCarSeenVO();

    const PylexReadablePortalState* portal = ReadablePortalState();
    const bool left = _leftArmOnScreenButtonDown || (portal && portal->InfraredGateABlocked());
    const bool right = _rightArmOnScreenButtonDown || (portal && portal->InfraredGateBBlocked());
    // All four hubs get the arm state, so one that is no longer active is also told of a release.
    // Losing focus releases both arms.
    for (PylexGarageHub* hub : _garageHubList) {
        hub->SetLeftArmEngaged(left && HasFocus());
        hub->SetRightArmEngaged(right && HasFocus());
    }

    if (_activeHub == Hub::Collection) {
        _collection->ClearDoNotUseCarAPNList();
        _collection->AddDoNotUseCarAPN(_carController->CurrentAPN());
        _collection->AddDoNotUseCarAPN(_carController->LoadRequestAPN());
        _collection->Update(dt);
    }

    const bool onJack = _carController->GetState() == PylexGarageCarController::State::CarOnJack;
    // An empty reference goes in once the car is off the jack or the hub is left. The wheel change
    // is updated in every hub, unlike the collection and the car wash, which are updated only
    // while active.
    _wheelChange->SetCarInstanceObject(_activeHub == Hub::WheelChange && onJack ? _carController->GetCarInstance()
                                                                                : Ref<SceneObject>());
    _wheelChange->CarInCentre(onJack);
    _wheelChange->CurrentGarageCarApn(_carController->CurrentAPN());
    _wheelChange->Update(dt);

    _carWash->SetCarInstanceObject(_activeHub == Hub::CarWash && !_carController->IsTransitioning() &&
                                           _carController->CurrentAPN() >= 1
                                       ? _carController->GetCarInstance()
                                       : Ref<SceneObject>());
    if (_activeHub == Hub::CarWash)
        _carWash->Update(dt);

    // Comes before the attract update, so during activity the idle time starts over each frame and
    // the 7 seconds count from the last activity.
    if (_carController->IsTransitioning() || _hubAnimations->IsPlaying() || !HasFocus() || left || right)
        StopAttract();
    _attractAnimations->Update(dt);
    _firstUpdate = false;
}

} // namespace Pylex
